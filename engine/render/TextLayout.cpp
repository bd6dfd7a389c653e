/*
 * Decodes the text into paragraphs, cuts these into lines, measures the lines and then places
 * their glyphs from the top down. Characters that the font lacks are dropped at the start, which
 * is why the later steps use `font.glyph` without a check. Measuring and placing add up the same
 * advances and kerning, so the indents agree with the places.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <string>

namespace engine {
namespace {

using Line = std::u32string_view;

// Takes one character off the text, or one byte where none starts.
std::optional<char32_t> takeCharacter(std::string_view& text) {
    // By length, the least code that needs so many bytes. Anything below is an overlong form and
    // is refused.
    constexpr std::array<char32_t, 5> kLeastOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0xe2 is 11100010, so three bytes. None means a plain ASCII
    // character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return std::nullopt;
    // Keeps the payload of the lead, four bits for a length of 3. The bytes e2 82 ac give 0x2,
    // then 0x82, then 0x20ac.
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text, as it may start a character of its
        // own.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return std::nullopt;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code >= kLeastOfLength[length] ? std::optional(code) : std::nullopt;
}

// Of only those characters that the font has.
std::vector<std::u32string> paragraphsOf(std::string_view text, const Font& font) {
    // An empty text has no paragraph and so no line, while a newline at the end opens a last,
    // empty one.
    std::vector<std::u32string> paragraphs(text.empty() ? 0 : 1);
    while (!text.empty()) {
        const auto code = takeCharacter(text);
        if (code == U'\n') {
            paragraphs.emplace_back();
        } else if (code && font.glyph(*code)) {
            paragraphs.back() += *code;
        }
    }
    return paragraphs;
}

// How far the pen moves for the character at `index`, its kerning with the one before included.
float stepAt(Line line, std::size_t index, const Font& font) {
    return font.glyph(line[index])->advance + (index > 0 ? font.kerning(line[index - 1], line[index]) : 0);
}

float widthOf(Line line, const Font& font) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) width += stepAt(line, i, font);
    return width;
}

// At least one, so that even the narrowest column comes to an end.
std::size_t countThatFits(Line text, const Font& font, float lineWidth) {
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        width += stepAt(text, i, font);
        if (width > lineWidth && i > 0) return i;
    }
    return text.size();
}

// The spaces at a break belong to neither line.
Line takeLine(Line& text, const Font& font, float lineWidth) {
    std::size_t length = lineWidth > 0 ? countThatFits(text, font, lineWidth) : text.size();
    if (length < text.size()) {
        // The search includes the character at `length` itself, so a word that just fits stays
        // whole: "ab cd" with room for two characters finds the space at 2 and gives "ab".
        const std::size_t space = text.rfind(U' ', length);
        const std::size_t wordEnd = space == Line::npos ? space : text.find_last_not_of(U' ', space);
        // With no word before the break, the line ends where the width ran out.
        if (wordEnd != Line::npos) length = wordEnd + 1;
    }
    const Line line = text.substr(0, length);
    // If only spaces are left, the search returns `npos`, which `min` turns into the whole rest,
    // so the text ends up empty.
    text.remove_prefix(std::min(text.find_first_not_of(U' ', length), text.size()));
    return line;
}

float shareOfSlack(Align alignment) {
    if (alignment == Align::Left) return 0;
    return alignment == Align::Centre ? 0.5f : 1;
}

void place(Line line, const Font& font, Vec2 pen, std::vector<PlacedGlyph>& placed) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Glyph* glyph = font.glyph(line[i]);
        if (i > 0) pen.x += font.kerning(line[i - 1], line[i]);
        // A glyph without a picture is not placed, but still moves the pen.
        if (glyph->picture) placed.push_back({glyph, {pen + glyph->area.origin, glyph->area.size}});
        pen.x += glyph->advance;
    }
}

}  // namespace

TextLayout layOutText(std::string_view text, const Font& font, float lineWidth, Align alignment) {
    const std::vector<std::u32string> paragraphs = paragraphsOf(text, font);
    // These are views into `paragraphs`, which must stay as it is until the glyphs are placed.
    std::vector<Line> lines;
    for (Line rest : paragraphs) {
        // Runs at least once, so that an empty paragraph still takes up the height of a line.
        do {
            lines.push_back(takeLine(rest, font, lineWidth));
        } while (!rest.empty());
    }

    TextLayout layout;
    layout.size.height = font.lineHeight() * static_cast<float>(lines.size());
    for (const Line line : lines) layout.size.width = std::max(layout.size.width, widthOf(line, font));

    // Places count up from the lower edge, so the first line starts at the full height.
    float top = layout.size.height;
    for (const Line line : lines) {
        // Rounded down to whole units: 15 to spare, centred, indents by 7.
        const float indent = std::floor((layout.size.width - widthOf(line, font)) * shareOfSlack(alignment));
        place(line, font, {indent, top}, layout.glyphs);
        top -= font.lineHeight();
    }
    return layout;
}

}  // namespace engine
