/*
 * Activates the item touched first if the finger lifts less than 20 units away on both axes: (19,
 * 19) counts, (20, 0) does not.
 */
#include "Classes/app/MenuEx.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kLongestTap = 20;

}  // namespace

MenuEx::MenuEx() {
    setPosition(size().centre());
    handleTouches(Swallow::No);
}

void MenuEx::onTouchEnded(const Touch& touch) {
    MenuItem* item = selectedItem();
    select(nullptr);
    const Vec2 moved = touch.location - touch.start;
    if (item && std::abs(moved.x) < kLongestTap && std::abs(moved.y) < kLongestTap) item->activate();
}
