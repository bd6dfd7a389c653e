// Cutting up and reading the texts of tables, scripts and answers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/app/Shared.h"

class StringUtil {
public:
    static StringUtil* shareStringUtil() { return Shared<StringUtil>::get(); }

    // "a;;b;" gives "a", "" and "b": empty pieces stay, but for the last. An empty text gives none.
    static std::vector<std::string> split(std::string_view text, std::string_view delimiter);
};

// Appends the pieces between runs of any of the delimiters. Only a first piece can be empty: ",a,,b," gives
// "", "a" and "b", and an empty text gives one empty piece.
void splitAtRuns(std::string_view text, std::string_view delimiters, std::vector<std::string>& pieces);

// The number that the text begins with, after any blanks; 0 when there is none. One that is too large for
// the type gives the type's limit.
int toInt(std::string_view text);
std::int64_t toLong(std::string_view text);
double toDecimal(std::string_view text);

// Puts the number in place of every "%d". Patterns come from tables, so they never go to printf.
std::string fillPattern(std::string_view pattern, int number);
