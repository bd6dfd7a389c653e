// The bar along the bottom of the map: the way back, and the pet screen, the invitation to friends and the
// mailbox.
#include "Classes/menus/qova_LevelScene.h"

#include "Classes/app/Notes.h"
#include "Classes/data/UserData.h"
#include "Classes/economy/qova_PetLayer.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "Classes/social/qova_MailLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kBottomBarZ = 5;
// Above the bar's 5, so that dialogs cover it.
constexpr int kDialogZ = 20;
constexpr float kBarHeight = 240;
constexpr int kSquirrel = 1001;

// Both pictures are file names without folder or extension, taken from UI/LevelUI.
MenuItem* makeButton(std::string name, std::string_view normal, std::string_view pressed, Vec2 position,
                     MenuItem::ActivateHandler action) {
    const auto picture = [](std::string_view file) {
        return Sprite::create(fmt::format("UI/LevelUI/{}.png", file));
    };
    MenuItem* item = MenuItem::create(picture(normal), picture(pressed), std::move(action));
    item->setName(std::move(name));
    item->setPosition(position);
    return item;
}

}  // namespace

void qova_LevelScene::InitBottom() {
    const Size visible = director().visibleSize();
    MenuItem* panel = makeButton("bottom_panel", "diban1_02", "diban1_02", {visible.width / 2, 0}, {});
    panel->setAnchor({0.5f, 0});
    // Scales width and height alike until the panel is 240 high; a picture 120 high would be
    // doubled.
    panel->setScale(kBarHeight / panel->size().height);
    // The panel is only a background: it has no action and must not respond to taps.
    panel->setEnabled(false);
    addChild(Menu::create({panel}), kBottomBarZ);

    // The right-hand buttons keep their distance from the right edge, 140 apart. On a screen 720
    // wide, the pet button stands at 614, the invitation at 474 and the mailbox at 334.
    const float right = visible.width;
    addChild(
        Menu::create({
            makeButton("bottom_back", "return1", "return2", {77, 208}, {this, &qova_LevelScene::onBack}),
            makeButton("bottom_pet", "pet1", "pet2", {right - 106, 204}, {this, &qova_LevelScene::onPet}),
            makeButton("bottom_invite", "level_btn_invite_1", "level_btn_invite_2", {right - 246, 204},
                       {this, &qova_LevelScene::onInvite}),
            makeButton("bottom_mail", "level_btn_mail_1", "level_btn_mail_2", {right - 386, 204},
                       {this, &qova_LevelScene::onMail}),
        }),
        kBottomBarZ);
}

void qova_LevelScene::onPet() {
    if (clickGuard_ != 0) return;
    qova_PetLayer* pets = qova_PetLayer::create();
    // Checked before the sound and the selection, so a screen that could not be made leaves no
    // trace.
    if (!pets) return;
    soundOpening();
    // Stored before the screen is added, so the choice is already there when it enters.
    UserData::sharedUserData()->setTempSelectedPetIndex(kSquirrel);
    addChild(pets, kDialogZ);
}

// Unlike onPet, this does not look at clickGuard_, so it also opens while the buttons are held.
void qova_LevelScene::openPetLayout(int pet) {
    if (pet == 0) pet = kSquirrel;
    qova_PetLayer* pets = qova_PetLayer::create();
    if (!pets) return;
    soundOpening();
    addChild(pets, kDialogZ);
    // Posted after addChild, so that a screen which starts to listen on entering can receive it.
    notifications().post(note::kSelectPet, pet);
}

void qova_LevelScene::onInvite() {
    if (clickGuard_ == 0) qova_FacebookMgr::GetInstance()->AppInvite();
}

// The mailbox dims the map itself, so that it is counted as open once and undimmed once.
void qova_LevelScene::onMail() {
    if (clickGuard_ != 0) return;
    qova_FacebookMgr& social = *qova_FacebookMgr::GetInstance();
    Node* mailbox =
        social.IsLogin() ? static_cast<Node*>(qova_MailLayer::create()) : qova_MailLayer2::create();
    if (!mailbox) return;
    // Reached only with a mailbox to show, whether or not the player is logged in.
    social.upMessage();
    soundOpening();
    addChild(mailbox, kDialogZ);
}
