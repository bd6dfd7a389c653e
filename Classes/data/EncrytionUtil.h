// Scrambles the numbers in the save, to put off casual editing; it is no protection for a secret. Scrambling
// twice gives the first text back, and never makes a zero byte.
#pragma once

#include <string>
#include <string_view>

// Each answers 0, or -1 for an empty key or a range that is not inside the text, which then stays as it is.
class EncrytionUtil {
public:
    EncrytionUtil() = delete;

    static int Encryt(std::string& text, std::string_view key) {
        return XORM(text, 0, static_cast<int>(text.size()) - 1, key);
    }
    static int Decrpt(std::string& text, std::string_view key) { return Encryt(text, key); }
    static int Encryt(std::string& text, int from, int to, std::string_view key) {
        return XORM(text, from, to, key);
    }
    static int Decrpt(std::string& text, int from, int to, std::string_view key) {
        return XORM(text, from, to, key);
    }

    // Both ends are part of the range.
    static int XORM(std::string& text, int from, int to, std::string_view key);
};
