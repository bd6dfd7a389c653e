/*
 * Reads a text font line by line: each line becomes a record of named fields, which the font takes
 * in according to the record's kind. Faults gather in the record, and the loader stops at the
 * first line that has one, so a half-read font is never handed out. The page must come before the
 * glyphs, whose places are checked against it. Records only point into the file's content, which
 * has to outlive them.
 */
#include <algorithm>
#include <charconv>
#include <map>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "engine/io/Files.h"
#include "engine/render/FontLoaders.h"

namespace engine {
namespace {

// Takes what comes before the first of the `stops` off the text, and that stop too.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    // A font file is long, and a library call for each of its characters costs more than the reading.
    const auto isStop = [stops](char c) { return std::ranges::find(stops, c) != stops.end(); };
    // Without a stop, `find` gives npos and the search gives the text's size; `substr` takes the
    // whole rest for both.
    const std::size_t end = stops.size() == 1
                                ? text.find(stops[0])
                                : static_cast<std::size_t>(std::ranges::find_if(text, isStop) - text.begin());
    const std::string_view taken = text.substr(0, end);
    // The extra 1 is the stop itself. When "abc" holds no stop, the minimum is 3 rather than 4,
    // which would run past the end.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

// One line of the file, such as `page id=0 file="text font.png"`. It keeps its first fault.
class Record {
public:
    // The kind is cut off `line` first, so the loop below sees only fields. For the line above
    // that leaves id as 0 and file as `text font.png`.
    explicit Record(std::string_view line) : kind_(takeUntil(line, kBlanks)) {
        while (!line.empty()) {
            const std::string_view name = takeUntil(line, "= \t\r");
            // Blanks in a row give empty names, which are skipped.
            if (name.empty()) continue;
            const bool quoted = line.starts_with('"');
            if (quoted) line.remove_prefix(1);
            // Inside quotes a blank belongs to the value, and only the closing quote ends it.
            fields_.emplace_back(name, takeUntil(line, quoted ? "\"" : kBlanks));
        }
    }

    std::string_view kind() const { return kind_; }
    const std::string& fault() const { return fault_; }

    void refuse(std::string reason) {
        // Reading goes on after a fault, so later ones may be mere consequences; the first is the
        // one worth reporting.
        if (fault_.empty()) fault_ = std::move(reason);
    }

    std::string_view text(std::string_view name) {
        const auto field = std::ranges::find(fields_, name, &Field::first);
        if (field != fields_.end()) return field->second;
        refuse(fmt::format("{} is missing", name));
        return "";
    }

    int integer(std::string_view name) {
        const std::string_view digits = text(name);
        int value = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
        // The number must fill the field: "12a" parses as 12 but stops early and is refused, while
        // "-3" is fine.
        if (error != std::errc() || end != digits.end()) refuse(fmt::format("{} is no whole number", name));
        return value;
    }

    float length(std::string_view name) {
        const auto value = static_cast<float>(integer(name));
        // The limit holds both ways, because offsets and kerning may be negative.
        if (std::abs(value) > kLargestPicture) refuse(fmt::format("{} is too large", name));
        return value;
    }

private:
    using Field = std::pair<std::string_view, std::string_view>;
    static constexpr std::string_view kBlanks = " \t\r";

    std::string_view kind_;
    std::vector<Field> fields_;
    std::string fault_;
};

class BitmapFont final : public Font {
public:
    float lineHeight() const override { return lineHeight_; }

    const Glyph* glyph(char32_t code) const override {
        const auto found = glyphs_.find(code);
        return found == glyphs_.end() ? nullptr : &found->second;
    }

    float kerning(char32_t first, char32_t second) const override {
        // The order of the pair matters, and a pair that is not listed needs no adjustment.
        const auto found = kernings_.find({first, second});
        return found == kernings_.end() ? 0 : found->second;
    }

    bool isComplete() const { return lineHeight_ > 0 && !glyphs_.empty(); }

    // Lines of other kinds are passed over without a fault.
    void read(Record& record, std::string_view path) {
        if (record.kind() == "common") lineHeight_ = record.length("lineHeight");
        if (record.kind() == "page") readPage(record, path);
        if (record.kind() == "char") readGlyph(record);
        if (record.kind() == "kerning") {
            kernings_[{record.integer("first"), record.integer("second")}] = record.length("amount");
        }
    }

private:
    void readPage(Record& record, std::string_view path) {
        if (page_) return record.refuse("a font has only one page");
        const std::string file = resolvePath(fmt::format("./{}", record.text("file")), path);
        page_ = pictures().find(file);
        if (!page_) record.refuse(fmt::format("the page \"{}\" is missing or no picture", file));
    }

    void readGlyph(Record& record) {
        // The size of the page is needed both for the check and for the fractions.
        if (!page_) return record.refuse("no page comes before it");
        const Vec2 topLeft{record.length("x"), record.length("y")};
        const Size size{record.length("width"), record.length("height")};
        const Rect page{{}, page_->size()};
        // Negative sizes are ruled out first, as two corners on the page prove nothing about them.
        if (size.width < 0 || size.height < 0 || !page.contains(topLeft) ||
            !page.contains(topLeft + size.at({1, 1}))) {
            return record.refuse("the glyph is not on the page");
        }
        // A glyph without area, such as a space, gets no picture but still moves the pen. Heights
        // count upwards from the top of the line: a yoffset of 3 and a height of 10 put the area
        // from -13 to -3. A repeated id replaces the earlier glyph.
        glyphs_[record.integer("id")] = {
            .picture = size.width > 0 && size.height > 0 ? page_ : nullptr,
            .part = partOf(*page_, topLeft, size),
            .area = {{record.length("xoffset"), -record.length("yoffset") - size.height}, size},
            .advance = record.length("xadvance")};
    }

    float lineHeight_ = 0;
    PicturePtr page_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

}  // namespace

FontPtr loadBitmapFont(std::string_view path, std::string& problem) {
    const auto content = files().read(path);
    // `problem` stays untouched here, which tells the caller that there was nothing to read.
    if (!content) return nullptr;
    auto font = std::make_shared<BitmapFont>();
    std::string_view rest = *content;
    // Empty lines are counted too, so the number in a fault matches the file.
    for (int line = 1; !rest.empty(); ++line) {
        Record record(takeUntil(rest, "\n"));
        font->read(record, path);
        if (!record.fault().empty()) {
            problem = fmt::format("line {}: {}", line, record.fault());
            return nullptr;
        }
    }
    // Checked after the last line, since the line height may come after the glyphs.
    if (font->isComplete()) return font;
    problem = "it has no line height or no glyphs";
    return nullptr;
}

}  // namespace engine
