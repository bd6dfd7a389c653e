/*
 * Turns the values of a tutorial script into engine types and builds the text and figures for its
 * panels. Input of the wrong kind does not stop a script: it becomes 0, the fallback colour, an
 * empty list, nullopt or null. Callers therefore have to test what cellOf and heroOf return.
 */
#include "Classes/tutorial/TutorialScript.h"

#include <algorithm>

#include "Classes/tutorial/qova_TutorialManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace tutorialScript {

int wholeNumber(const Json& value) {
    return value.isNumber() ? qova_TutorialManager::MaskPosChangeX(value.number()) : 0;
}

Vec2 pointOf(const Json& point) {
    return {static_cast<float>(wholeNumber(point["posX"])), static_cast<float>(wholeNumber(point["posY"]))};
}

Size sizeOf(const Json& size) {
    return {static_cast<float>(wholeNumber(size["width"])), static_cast<float>(wholeNumber(size["height"]))};
}

Colour colourOf(const Json& rgb, Colour fallback) {
    if (!rgb.isObject()) return fallback;
    const auto channel = [&](std::string_view name) {
        const Json value = rgb[name];
        // 300 becomes 255 and -5 becomes 0. A channel that is not an integer is 0 too, so an
        // object without any channels gives black, not the fallback.
        return static_cast<std::uint8_t>(value.isInteger() ? std::clamp(value.integer(), 0, 255) : 0);
    };
    return {channel("R"), channel("G"), channel("B")};
}

std::vector<int> integers(const Json& list) {
    std::vector<int> found;
    for (const Json& item : list.itemsIfAny()) {
        if (item.isInteger()) found.push_back(item.integer());
    }
    return found;
}

std::optional<Place> cellOf(const Json& coord) {
    const std::vector<Json> pair = coord.isList() ? coord.items() : std::vector<Json>();
    // The size is tested first, since both elements are read after it. The board's bounds are not
    // tested here.
    if (pair.size() != 2 || !pair[0].isInteger() || !pair[1].isInteger()) return std::nullopt;
    return Place{pair[0].integer(), pair[1].integer()};
}

Label* panelText(std::string_view text, Size panel, Colour ink, float scale) {
    Label* label = Label::create(text, kFont);
    label->setScale(scale);
    label->setAlignment(Align::Centre);
    // A panel 300 wide wraps at 260 + 60 = 320. The two widths meet at 200, and a narrower panel
    // wraps inside itself: 100 gives 80.
    label->setLineWidth(static_cast<float>(static_cast<int>(panel.width - 40)) + panel.width * 0.2f);
    label->setColour(ink);
    label->setPosition({panel.width / 2, panel.height / 2});
    label->setAnchor({0.5f, 0.5f});
    return label;
}

Sprite* heroOf(const Json& showHero) {
    const Json type = showHero["heroType"];
    if (!showHero.isObject() || !type.isText() || type.text() == "NULL") return nullptr;
    Sprite* figure = qova_TutorialManager::getInstance()->getSpriteByStr(type.text());
    if (figure) figure->setPosition(pointOf(showHero["heroPos"]));
    return figure;
}

}  // namespace tutorialScript
