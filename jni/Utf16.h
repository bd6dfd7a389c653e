// Java's strings are UTF-16 and the game's are UTF-8. The JNI's own "modified UTF-8" is neither: it spells a
// character beyond the first 65536 as two three-byte halves and a zero as two bytes, so every text crosses
// the boundary as UTF-16 instead.
#pragma once

#include <string>
#include <string_view>

namespace jni {

// Bytes that are not UTF-8, and halves of a pair that stand alone, each become U+FFFD.
std::u16string utf16FromUtf8(std::string_view text);
std::string utf8FromUtf16(std::u16string_view text);

}  // namespace jni
