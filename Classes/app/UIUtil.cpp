/*
 * Keeps the stack of open dialogs in UserData in step with the dim layer on a node, and builds map
 * and plain buttons out of two sprites. Showing pushes an entry and hiding pops one even when the
 * node is null, so calls that pass no node still count. The dim is made at the first showing on a
 * node and afterwards only changes its opacity.
 */
#include "Classes/app/UIUtil.h"

#include "Classes/data/UserData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"

using namespace engine;

namespace {

constexpr int kDimOpacity = 200;
constexpr int kDimStartOpacity = 150;
constexpr float kDimFadeTime = 0.3f;
constexpr int kMostStars = 3;

// A count outside 0 to 3 draws no row at all, not even empty stars. The places 0, 1 and 2 become
// the sides -1, 0 and 1, so a star 40 wide at scale 1 stands 45 left of the middle, on it, or 45
// right of it, the middle one 3 higher.
void addStarRow(Sprite& button, int stars, float scale) {
    if (stars < 0 || stars > kMostStars) return;
    for (int place = 0; place < kMostStars; ++place) {
        Sprite* star =
            Sprite::create(place < stars ? "UI/LevelUI/level_star1.png" : "UI/LevelUI/level_star2.png");
        const int side = place - 1;
        star->setScale(scale);
        star->setPosition({button.size().width / 2 + side * (star->size().width * scale + 5),
                           star->size().height * scale / 2 + (side == 0 ? 30 : 27)});
        button.addChild(star);
    }
}

void addLevelNumber(Sprite& button, int level, Size buttonSize) {
    Label* number =
        Label::createFromAtlas(std::to_string(level), "UI/Mathfont/font_game&buy&level .png", {23, 28}, '0');
    number->setScale(1.5f);
    number->setPosition(buttonSize.at({0.5f, 0.63f}) + Vec2(5, 0));
    button.addChild(number);
}

MenuItem* shrinkingItem(Sprite* normal, Sprite* pressed, float pressedScale, UIUtil::Action action) {
    pressed->setScale(pressedScale);
    pressed->setPosition(pressed->size().at(Vec2(0.05f)));
    return MenuItem::create(normal, pressed, std::move(action));
}

}  // namespace

void UIUtil::showBackLayer(Node* node, bool instant) {
    auto& open = UserData::sharedUserData()->openDialogStack;
    // The entry is the new depth: 1 for the first dialog, 2 for one opened over it.
    open.push_back(static_cast<int>(open.size()) + 1);
    if (!node) return;

    Node* dim = node->findChild(kDimTag);
    if (!dim) {
        dim = ColourLayer::create(kBlack, 0);
        node->addChild(dim, kDimZ, kDimTag);
    }
    // A fade left from an earlier showing would otherwise go on changing the opacity that is set
    // next.
    dim->stopAllActions();
    dim->setOpacity(instant ? kDimOpacity : kDimStartOpacity);
    if (!instant) dim->run(fadeTo(kDimFadeTime, kDimOpacity));
}

void UIUtil::hideBackLayer(Node* node) {
    auto& open = UserData::sharedUserData()->openDialogStack;
    if (!open.empty()) open.pop_back();

    if (Node* dim = node ? node->findChild(kDimTag) : nullptr) {
        // A fade that is still running would darken the screen again, for good.
        dim->stopAllActions();
        dim->setOpacity(0);
    }
}

MenuItem* UIUtil::createMenuItemSpriteBySprite(Sprite* normal, Sprite* pressed, Action action) {
    return shrinkingItem(normal, pressed, 0.92f, std::move(action));
}

MenuItem* UIUtil::createMenuItemSprite(Sprite* normal, Sprite* pressed, Action action, int stars, int level) {
    constexpr float kPressedScale = 0.9f;
    addStarRow(*normal, stars, 1);
    addLevelNumber(*normal, level, normal->size());
    addStarRow(*pressed, stars, kPressedScale);
    // Takes the normal face's size, so that the number has the same position on both faces even if
    // their pictures differ in size.
    addLevelNumber(*pressed, level, normal->size());
    return shrinkingItem(normal, pressed, kPressedScale, std::move(action));
}
