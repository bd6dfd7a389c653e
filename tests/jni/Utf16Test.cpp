#include "jni/Utf16.h"

#include <gtest/gtest.h>

namespace {

using jni::utf16FromUtf8;
using jni::utf8FromUtf16;

TEST(Utf16, EveryCharacterCrossesBothWaysIntact) {
    for (const auto& [utf8, utf16] : {std::pair<std::string_view, std::u16string_view>{"Pelli", u"Pelli"},
                                      {"Zo\u00eb \u00c6r\u00f8", u"Zo\u00eb \u00c6r\u00f8"},
                                      {"\u65e5\u672c", u"\u65e5\u672c"},
                                      // A hedgehog takes four bytes in UTF-8 and a pair in UTF-16.
                                      {"\xF0\x9F\xA6\x94", u"\xD83E\xDD94"},
                                      {std::string_view("a\0b", 3), std::u16string_view(u"a\0b", 3)},
                                      {"\xEF\xBF\xBF\xF4\x8F\xBF\xBF", u"\xFFFF\xDBFF\xDFFF"},
                                      {"", u""}}) {
        EXPECT_EQ(utf16FromUtf8(utf8), utf16) << utf8;
        EXPECT_EQ(utf8FromUtf16(utf16), utf8) << utf8;
    }
}

TEST(Utf16, WhatIsNotUtf8BecomesAReplacementForEachBadByte) {
    for (const auto& [bytes, expected] : {
             std::pair<std::string_view, std::u16string_view>{"a\xFFz", u"a\xFFFDz"},
             {"\xC3", u"\xFFFD"},              // cut short at the end
             {"\xE6\x97z", u"\xFFFD\xFFFDz"},  // cut short before a letter
             {"\xC0\x80", u"\xFFFD\xFFFD"},    // the JNI's own zero
             {"\xED\xA0\xBD\xED\xB8\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD\xFFFD\xFFFD"},  // a pair in halves
             {"\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},  // beyond the last character
             {"\x80", u"\xFFFD"},
         }) {
        EXPECT_EQ(utf16FromUtf8(bytes), expected);
    }
}

TEST(Utf16, AHalfOfAPairThatStandsAloneBecomesAReplacement) {
    EXPECT_EQ(utf8FromUtf16(u"a\xD83E"), "a\uFFFD");
    EXPECT_EQ(utf8FromUtf16(u"\xDD94z"), "\uFFFDz");
    EXPECT_EQ(utf8FromUtf16(u"\xD83E\xD83E\xDD94"), "\uFFFD\xF0\x9F\xA6\x94");
}

}  // namespace
