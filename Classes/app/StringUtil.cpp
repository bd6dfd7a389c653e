/*
 * Splits text, reads numbers from its start and fills number patterns, without ever throwing for
 * malformed numbers. The integer readers share one helper that clamps what does not fit, while the
 * decimal reader falls back to 0.
 */
#include "Classes/app/StringUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

std::string_view fromFirstDigitOrMinus(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // `from_chars` takes no plus sign, so one is dropped here. "+-5" keeps its plus and thus reads
    // as 0, not -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

template <class Integer>
Integer leadingInteger(std::string_view text) {
    text = fromFirstDigitOrMinus(text);
    Integer value = 0;
    // Without digits `value` stays 0, and trailing text is ignored: "12ab" gives 12. Only a number
    // too large for the type goes on to the clamp, so "99999999999" as an int gives 2147483647.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc::result_out_of_range)
        return value;
    return text.starts_with('-') ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

}  // namespace

std::vector<std::string> StringUtil::split(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // An empty delimiter yields the whole text as one piece. With "," the text ",a,b," gives
        // "", "a" and "b": a leading empty piece is kept, a trailing one is not, and empty text
        // gives none.
        const auto end = delimiter.empty() ? text.npos : text.find(delimiter);
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end == text.npos ? text.size() : end + delimiter.size());
    }
    return pieces;
}

// Adds to `pieces` without clearing it. A run of delimiters counts as one cut, so "a,,b" gives "a"
// and "b", but ",a" starts with an empty piece, and empty text gives one empty piece.
void splitAtRuns(std::string_view text, std::string_view delimiters, std::vector<std::string>& pieces) {
    for (std::size_t start = 0; start != text.npos;) {
        const auto end = text.find_first_of(delimiters, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
}

int toInt(std::string_view text) {
    return leadingInteger<int>(text);
}

std::int64_t toLong(std::string_view text) {
    return leadingInteger<std::int64_t>(text);
}

double toDecimal(std::string_view text) {
    // Not strtod: that would want a decimal comma when the host has set such a locale.
    text = fromFirstDigitOrMinus(text);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` also accepts "inf" and "nan"; both become 0 here.
    return std::isfinite(value) ? value : 0;
}

std::string fillPattern(std::string_view pattern, int number) {
    constexpr std::string_view kMark = "%d";
    std::string filled;
    for (auto mark = pattern.find(kMark); mark != pattern.npos; mark = pattern.find(kMark)) {
        filled.append(pattern.substr(0, mark)).append(std::to_string(number));
        // Cuts off what has been copied, so each search starts after the last mark. "%d/%d" with 3
        // gives "3/3".
        pattern.remove_prefix(mark + kMark.size());
    }
    return filled.append(pattern);
}
