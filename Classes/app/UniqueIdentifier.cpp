/*
 * Joins fields with a closing "#" and reads one back by cutting at the same sign, so a field must
 * not contain "#" itself.
 */
#include "Classes/app/UniqueIdentifier.h"

#include <fmt/format.h>

#include "Classes/app/StringUtil.h"

std::string UniqueIdentifier::GenerateUID(Text key, Text action, Text colour, Text skill) {
    return fmt::format("{}#{}#{}#{}#", key, action, colour, skill);
}

std::string UniqueIdentifier::GenerateGridUID(Text key, Text colour, Text origin) {
    return fmt::format("{}#{}#{}#", key, colour, origin);
}

std::string UniqueIdentifier::GenerateSubjoinUID(Text key, Text colour, Text transfer) {
    return GenerateGridUID(key, colour, transfer);
}

std::string UniqueIdentifier::field(Text id, std::size_t index) {
    // Empty fields keep their place: "7##3#" gives "7", "" and "3".
    const auto fields = StringUtil::split(id, "#");
    return index < fields.size() ? fields[index] : "";
}
