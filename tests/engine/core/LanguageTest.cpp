/*
 * Checks how the device language is derived from the locale variables and how a language named by
 * the host overrides them.
 */
#include "engine/core/Language.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(Language, ComesFromTheStrongestLocaleVariableUnlessTheHostNamesOne) {
    // An empty variable counts as unset and lets the next one speak, but C and POSIX settle on
    // English even when a weaker variable names a language.
    const struct {
        const char *all, *messages, *lang, *expected;
    } cases[] = {{"", "", "", "en"},
                 {"", "", "zh_CN.UTF-8", "zh"},
                 {"", "de_DE@euro", "zh_CN", "de"},
                 {"C.UTF-8", "zh", "zh", "en"},
                 {"POSIX", "", "zh", "en"},
                 {"zh_TW", "fr", "fr", "zh"}};
    for (const auto& row : cases) {
        setenv("LC_ALL", row.all, 1);
        setenv("LC_MESSAGES", row.messages, 1);
        setenv("LANG", row.lang, 1);
        EXPECT_EQ(deviceLanguage(), row.expected) << row.all << "|" << row.messages << "|" << row.lang;
    }
    setDeviceLanguage("PT-br");
    EXPECT_EQ(deviceLanguage(), "pt");
    // Without a host language the variables count again, and those of the last row, zh_TW, are
    // still set.
    setDeviceLanguage(std::nullopt);
    EXPECT_EQ(deviceLanguage(), kChinese);
}

}  // namespace
