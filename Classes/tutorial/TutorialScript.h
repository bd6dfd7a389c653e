// What the tutorials' scripts and stories are read with, and the parts that all their panels share.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Classes/board/BoardTerms.h"
#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"
#include "engine/io/Json.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tutorialScript {

inline constexpr const char* kPanelArt = "UI/Tutorial/9sprite_panel.png";
inline constexpr const char* kArrowArt = "UI/Tutorial/arrow.png";
inline constexpr const char* kHoleArt = "UI/Tutorial/mask.png";
inline constexpr const char* kFingerArt = "UI/GameUI/finger.png";
inline constexpr const char* kFont = "UI/Export/json/res/text_font.fnt";
// Dark ink, for text on the panels.
inline constexpr engine::Colour kInk{74, 37, 17};

// A script's numbers are whole points, cut toward zero; anything but a number is 0.
int wholeNumber(const engine::Json& value);
// {"posX", "posY"} and {"width", "height"}.
engine::Vec2 pointOf(const engine::Json& point);
engine::Size sizeOf(const engine::Json& size);
// {"R", "G", "B"}; the fallback when it is not an object.
engine::Colour colourOf(const engine::Json& rgb, engine::Colour fallback);
// The whole numbers of a list, in order; others are passed over.
std::vector<int> integers(const engine::Json& list);
// [row, column], or nothing.
std::optional<Place> cellOf(const engine::Json& coord);

// A panel's text, centred in a panel of that size, wrapping a little wider than it, as the panels have it.
engine::Label* panelText(std::string_view text, engine::Size panel, engine::Colour ink, float scale);
// The character that a "showHero" names, at its point; null for "NULL" or a name without a picture.
engine::Sprite* heroOf(const engine::Json& showHero);

}  // namespace tutorialScript
