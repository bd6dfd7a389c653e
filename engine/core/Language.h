// The language that the player's device is set to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kEnglish = "en";
inline constexpr std::string_view kChinese = "zh";

// An ISO 639 code in lower case, from the locale environment; English when that names none.
std::string deviceLanguage();
// For a host that knows better. Takes a code or a whole locale name ("zh_TW.UTF-8", "zh-Hans"); nothing
// brings the environment's back.
void setDeviceLanguage(std::optional<std::string_view> locale);

}  // namespace engine
