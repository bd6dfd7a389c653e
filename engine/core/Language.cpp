/*
 * Reduces a locale name to a bare language code, with a host's choice going before the
 * environment.
 */
#include "engine/core/Language.h"

#include <cstdlib>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

std::optional<std::string>& chosenLanguage() {
    static Immortal<std::optional<std::string>> language;
    return *language;
}

std::string languageOf(std::string_view locale) {
    // "zh_TW.UTF-8" and "zh-Hans" both give "zh"; a name without a separator is taken whole.
    std::string code(locale.substr(0, locale.find_first_of("_-.@")));
    // "C" and "POSIX" name no language.
    if (code.size() < 2 || code.size() > 3) return std::string(kEnglish);
    for (char& letter : code) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return code;
}

}  // namespace

std::string deviceLanguage() {
    if (chosenLanguage()) return *chosenLanguage();
    // The first variable that is set and not empty decides, even when it names no language:
    // LC_ALL=C gives English whatever LANG says.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) return languageOf(locale);
    }
    return std::string(kEnglish);
}

void setDeviceLanguage(std::optional<std::string_view> locale) {
    chosenLanguage() = locale ? std::optional(languageOf(*locale)) : std::nullopt;
}

}  // namespace engine
