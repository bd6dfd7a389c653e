// The bar along the top of the map: lives, gold and the buttons beside them.
#include "Classes/menus/qova_LevelScene.h"

#include "Classes/app/Notes.h"
#include "Classes/app/OpJni.h"
#include "Classes/app/Sound.h"
#include "Classes/app/StoreKeys.h"
#include "Classes/data/UserData.h"
#include "engine/action/Actions.h"
#include "engine/io/Store.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kTopBarZ = 5;
// From the top of the screen.
constexpr float kPanelDrop = 35;
// Down to the buttons' position: a map 1280 high puts them at y 1218.
constexpr float kButtonDrop = 62;
// In the panel's own space, not the screen's.
constexpr Vec2 kIconInPanel{22, 35};

// Marks the empty delay that answerShopTap() runs on a button; while it runs, the button counts as
// just tapped.
constexpr int kJustTappedTag = 200;
constexpr float kTapPause = 0.5f;
constexpr int kVideosADay = 2;
constexpr int kFirstLevelWithVideos = 11;

// Takes the bare name: life1 becomes UI/LevelUI/life1.png.
std::string pathOf(std::string_view picture) {
    return fmt::format("UI/LevelUI/{}.png", picture);
}

MenuItem* makeItem(std::string name, std::string_view normal, std::string_view pressed, Vec2 position,
                   MenuItem::ActivateHandler action) {
    MenuItem* item =
        MenuItem::create(Sprite::create(pathOf(normal)), Sprite::create(pathOf(pressed)), std::move(action));
    item->setName(std::move(name));
    item->setPosition(position);
    return item;
}

Sprite* addIcon(Node& panel, std::string_view picture) {
    Sprite* icon = Sprite::create(pathOf(picture));
    icon->setPosition(kIconInPanel);
    panel.addChild(icon, 1);
    return icon;
}

Label* addNumber(Node& parent, std::string name, Vec2 position, float scale) {
    Label* label = Label::create("", "UI/Export/json/res/num_font.fnt");
    label->setPosition(position);
    label->setScale(scale);
    parent.addChild(label, 1, std::move(name));
    return label;
}

// InitTop() asks this once, when it builds the button. After a video has paid out, onFrameEvent2()
// checks the first two conditions again and hides the button if either fails.
bool isVideoOffered() {
    return OpJni::callIsVideoReady() && store().getInt(key::kVideosToday) < kVideosADay &&
           user().GetUnlockLevel() >= kFirstLevelWithVideos;
}

}  // namespace

void qova_LevelScene::InitTop() {
    addChild(Menu::create({makeLifePanel(), makeGoldPanel()}), kTopBarZ);

    // The buttons on the right are placed from the right edge, so they follow the width: at 720,
    // the gold button is at 585 and the free coins at 670.
    const float right = size().width;
    const float y = size().height - kButtonDrop;
    addLivesButton_ = makeItem("add_lives", "addto1", "addto2", {327, y},
                               {this, [this](MenuItem& item) { onAddLives(&item); }});
    addLivesButton_->setDisabledLook(Sprite::create(pathOf("addto_disabled")));
    MenuItem* addGold = makeItem("add_gold", "addto1", "addto2", {right - 135, y},
                                 {this, [this](MenuItem& item) { onAddGold(&item); }});
    addChild(Menu::create({addLivesButton_, addGold}), kTopBarZ);

    MenuItem* back = makeItem("back", "btn_back", "btn_back1", {52, y}, {this, &qova_LevelScene::onBack});
    freeCoinsButton_ = makeItem("free_coins", "FreeCoins", "FreeCoins1", {right - 50, y},
                                {this, &qova_LevelScene::VideoFree});
    freeCoinsButton_->setVisible(isVideoOffered());
    addChild(Menu::create({back, freeCoinsButton_}), kTopBarZ);

    // Comes last, when the labels and buttons that show the player's state exist.
    InitTopData();
    startLifeRecoveryTimer();
}

MenuItem* qova_LevelScene::makeLifePanel() {
    // The panel is a menu item with an empty handler, so a tap on it does nothing.
    MenuItem* panel =
        makeItem("life_panel", "life_panel1", "life_panel1", {120, size().height - kPanelDrop}, {});
    // Set before the heart's world position is read, because the anchor shifts the panel and the
    // heart with it.
    panel->setAnchor({0, 1});
    Sprite* heart = addIcon(*panel, "life1");
    // Read before the panel has joined its menu, so it takes in the panel's own place and nothing
    // above it.
    user().setlifeHeartPos(heart->worldPosition());

    lifeBar_ = Slider::create();
    lifeBar_->setPicture(pathOf("life3"));
    lifeBar_->setFillPicture(pictures().get(pathOf("life2")));
    // A slider used as a gauge; the player must not be able to drag it.
    lifeBar_->setTouchEnabled(false);
    lifeBar_->setPosition({117, 32});
    panel->addChild(lifeBar_, 0, "life_bar");

    timerLabel_ = addNumber(*panel, "life_timer", {118, 36}, kTimerScale);
    // A child of the heart and not of the panel, so it is placed from the heart's centre.
    livesLabel_ = addNumber(*heart, "lives", heart->size().centre() + Vec2(0, 5), 0.7f);
    return panel;
}

MenuItem* qova_LevelScene::makeGoldPanel() {
    MenuItem* panel =
        makeItem("gold_panel", "diban2", "diban2", {size().width - 105, size().height - kPanelDrop}, {});
    panel->setAnchor({1, 1});
    // onFrameEvent2() sends the earned coin to this point, turned into the map's space.
    user().setcoinPos(addIcon(*panel, "gold")->worldPosition());
    goldLabel_ = addNumber(*panel, "gold", {115, 33}, 0.6f);
    return panel;
}

// Shows what the save holds at the moment of the call and adds nothing itself. Before the label
// exists it does nothing.
void qova_LevelScene::goldModify() {
    if (goldLabel_) goldLabel_->setText(std::to_string(user().GetUserGold()));
}

// purLifeAnimCB() calls this when the heart lands, so a refill already saved shows only then.
void qova_LevelScene::lifeModify() {
    if (livesLabel_) livesLabel_->setText(std::to_string(user().GetUserLives()));
}

// A null button means that code opens the shop, as the offer for want of lives does; then only the
// map-wide guard counts. With a button, a second tap after 0.3 seconds is refused and one after
// 0.6 is answered. A refused tap does not lengthen the pause.
bool qova_LevelScene::answerShopTap(Node* button) {
    if (clickGuard_ != 0 || (button && button->hasAction(kJustTappedTag))) return false;
    if (button) button->run(delay(kTapPause), kJustTappedTag);
    return true;
}

// Only starts the video; the coins are credited in showVideoCallBack().
void qova_LevelScene::VideoFree() {
    OpJni::callVideoPlay();
}
