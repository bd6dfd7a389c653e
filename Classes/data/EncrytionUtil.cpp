/*
 * Scrambles a stretch of a text in place by XOR with a repeating key.
 */
#include "Classes/data/EncrytionUtil.h"

int EncrytionUtil::XORM(std::string& text, int from, int to, std::string_view key) {
    // An empty text is turned down too, as its last index is -1.
    if (from < 0 || from > to || to >= std::ssize(text) || key.empty()) return -1;
    for (int i = from; i <= to; ++i) {
        const char letter = key[(i - from) % key.size()];
        // A letter equal to the key's would become zero, so it stays as it is.
        if (text[i] != letter) text[i] ^= letter;
    }
    return 0;
}
