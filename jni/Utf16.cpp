/*
 * Converts text between UTF-8 and UTF-16 one character at a time, replacing what is malformed
 * instead of failing. Towards UTF-16, a decoder takes one character off the front of the text and
 * reports how many bytes to drop; that is at least one, so the loop ends on any input. Towards
 * UTF-8, the two halves of a pair are joined first and the character is then written as one to
 * four bytes. Nothing is kept between calls.
 */
#include "jni/Utf16.h"

namespace jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighHalf(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowHalf(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The character at the start of `text`, and how many bytes it takes. A sequence that is cut short, too long
// for its character, or that names a half of a pair, counts as one bad byte.
std::pair<char32_t, std::size_t> decode(std::string_view text) {
    // Reads the first byte unchecked, so `text` must not be empty. The cast keeps bytes from 0x80
    // up from turning negative where char is signed.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};

    std::size_t length = 0;
    char32_t character = 0;
    char32_t lowest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        character = lead & 0x1F;
        // The smallest character that needs this length. The bytes C0 80 decode to 0, which is
        // below 0x80, and so are refused.
        lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        character = lead & 0x0F;
        lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        character = lead & 0x07;
        lowest = 0x10000;
    } else {
        return {kReplacement, 1};
    }
    if (text.size() < length) return {kReplacement, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuation(byte)) return {kReplacement, 1};
        // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        character = character << 6 | (byte & 0x3F);
    }
    if (character < lowest || character > 0x10FFFF || isHighHalf(character) || isLowHalf(character))
        return {kReplacement, 1};
    return {character, length};
}

void append(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else if (character < 0x800) {
        text += static_cast<char>(0xC0 | character >> 6);
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        text += static_cast<char>(0xE0 | character >> 12);
        text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | character >> 18);
        text += static_cast<char>(0x80 | (character >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
}

}  // namespace

std::u16string utf16FromUtf8(std::string_view text) {
    std::u16string units;
    // Always enough: one to three bytes give one unit, and four bytes give two.
    units.reserve(text.size());
    while (!text.empty()) {
        const auto [character, length] = decode(text);
        text.remove_prefix(length);
        if (character < 0x10000) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 leaves the offset 0xF600, whose upper ten bits give 0xD83D and lower ten
            // 0xDE00.
            const char32_t offset = character - 0x10000;
            units += static_cast<char16_t>(0xD800 + (offset >> 10));
            units += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        }
    }
    return units;
}

std::string utf8FromUtf16(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (isHighHalf(unit) && i + 1 < text.size() && isLowHalf(text[i + 1])) {
            // The increment steps over the low half, which would otherwise be read again as one
            // standing alone.
            append(bytes, 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00));
        } else {
            append(bytes, isHighHalf(unit) || isLowHalf(unit) ? kReplacement : unit);
        }
    }
    return bytes;
}

}  // namespace jni
