/*
 * Shows one pet at a time and carries out its unlock and its upgrades. The selector's note or the
 * first pet shown reaches showPetData, which sets currentPet_ and redraws from the saved state;
 * the buttons then act on that pet, save inside a batch and post notes so that the display
 * follows. The lesson runs alongside: doTutorial masks the screen around the unlock button,
 * onUnlock moves on to the close button, and onClose ends it. The last step is kept in the store,
 * where onClose and the key handler look for it.
 */
#include "Classes/economy/qova_PetLayer.h"

#include "Classes/app/Notes.h"
#include "Classes/app/Sound.h"
#include "Classes/app/StoreKeys.h"
#include "Classes/app/UINameUtil.h"
#include "Classes/data/UserData.h"
#include "Classes/economy/qova_PetData.h"
#include "Classes/economy/qova_PetSkillLayer.h"
#include "analytics/MobClickCpp.h"
#include "engine/action/Actions.h"
#include "engine/core/Notifications.h"
#include "engine/io/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kFirstPet = 1001;
// The gold pet, whose unlock the analytics hear of.
constexpr int kBird = 1004;
constexpr int kTutorialLevel = 2;
constexpr int kSelectorZ = 10;
constexpr float kSelectorRise = 150;
constexpr int kMenuKey = 77;
// The unlock and level-up buttons share a place, so a second tap on one would land on the other. Neither
// takes a tap while the pet shows its change.
constexpr float kChangeTime = 1.2f;

qova_PetData& pets() {
    return *qova_PetData::SharedPetData();
}

bool isOnLastStep() {
    return store().getBool(key::kPetTutorialLastStep, false);
}

// Holds pointers to fields instead of texts, so one table serves every pet's record.
struct Descriptions {
    const std::string PetSkillData::*now;
    const char* nowCaption;
    const std::string PetSkillData::*next;
    const char* nextCaption;
};

// By the level shown, which is 1 for a locked pet. The last level has nothing after it.
const Descriptions* descriptionsAt(int level) {
    static const Descriptions kByLevel[] = {
        {&PetSkillData::descKey1, "Lv.0 :", &PetSkillData::descKey2, "Lv.1 :"},
        {&PetSkillData::descKey2, "Lv.1 :", &PetSkillData::descKey3, "Lv.2 :"},
        {&PetSkillData::descKey3, "Lv.2 :", nullptr, "Lv.Max"},
    };
    // The captions run one below the saved level: level 2 takes the second row, "Lv.1 :" with
    // "Lv.2 :" after it. Outside 1 to 3 there is no row, and showPetData leaves the texts alone.
    return level >= 1 && level <= 3 ? &kByLevel[level - 1] : nullptr;
}

// Shown and usable are separate, so a button the player can't afford yet stays in view but takes
// no tap.
void show(Widget& button, bool shown, bool usable) {
    button.setVisible(shown);
    button.setEnabled(usable);
    button.setBright(usable);
}

}  // namespace

bool qova_PetLayer::init() {
    if (!loadLayout("PET_LAYOUT", {.in = "layout_in", .out = "layout_out", .dims = false})) return false;
    bindButton("common_btn_close", &qova_PetLayer::onClose);
    bindButton("pet_btn_unlock", &qova_PetLayer::onUnlock);
    bindButton("pet_btn_upgrade", &qova_PetLayer::onUpgrade);
    setText("pet_label_note", getDescStr("pet.note"));
    Node& shelf = find("pet_layout_panel");
    if (qova_PetSkillLayer* selector = qova_PetSkillLayer::create()) {
        selector->setPosition({shelf.size().width / 2, shelf.size().height / 2 + kSelectorRise});
        shelf.addChild(selector, kSelectorZ);
    }
    setTouchEnabled(true);
    currentPet_ = 0;
    setKeysEnabled(true);
    return true;
}

std::string qova_PetLayer::getDescStr(std::string_view key) {
    return UINameUtil::sharedUINameUtil()->getUIName(key);
}

void qova_PetLayer::onEnter() {
    Dialog::onEnter();
    notifications().post(note::kPetOpened);
    observe(note::kSelectPet, &qova_PetLayer::showPetData);
    dim();
    // onUpgrade posts this note as well, and that is how the screen redraws after a level is
    // gained.
    observe(note::kUpdatePetInfo, &qova_PetLayer::showPetData);
    observe(note::kShowPetSceneDialog, &qova_PetLayer::doHideLayout);
    observe(note::kUnlockAnimEnd, &qova_PetLayer::unlockAnimEnd);
    observe(note::kEndPetSceneDialog, &qova_PetLayer::doClose);
    // The same pet as the selector, so that the lesson's mask has the squirrel's unlock button under it.
    showPetData(qova_PetSkillLayer::firstPetShown());
}

void qova_PetLayer::onExit() {
    stopClip("layout_out");
    stopClip("layout_in");
    Dialog::onExit();
    notifications().post(note::kPetClosed);
    notifications().stopObserving(*this);
}

void qova_PetLayer::showPetData(int pet) {
    // Turns a short number or a full id into the full id: 1004 % 10 is 4, and 1001 - 1 + 4 is 1004
    // again.
    currentPet_ = kFirstPet - 1 + pet % 10;
    const PetSkillData& record = pets().getPetSkillDataByIndex(currentPet_);
    const int level = user().getPetLevel(currentPet_);
    const bool locked = level < 1;
    const bool atMost = pets().isMaxLevel(currentPet_);
    const std::string& price = pets().getUnlockCondType(currentPet_);
    // A pet that is neither locked nor at its top level. The price panels and the two buttons
    // below follow from this and from locked, so the unlock and upgrade buttons are never shown
    // together.
    const bool growing = !locked && !atMost;

    for (const char* panel : {"panel_pet_item_grid_1", "panel_pet_item_grid_2"})
        find(panel).setVisible(locked && price == "M");
    find("panel_pet_unlock_gold").setVisible(locked && price == "G");
    find("panel_pet_upgrade_stars").setVisible(growing);
    find("img_max_level").setVisible(atMost);
    show(find<Widget>("pet_btn_unlock"), locked, locked && pets().canUnlock(currentPet_));
    show(find<Widget>("pet_btn_upgrade"), growing, growing && pets().canUpgrade(currentPet_));

    const std::vector<int>& counts = pets().getUnlockCond(currentPet_);
    // A row with fewer counts than the panels shows 0 instead of reading past the end.
    const auto needed = [&](std::size_t n) { return n < counts.size() ? counts[n] : 0; };
    if (locked && price == "M") {
        for (int material = 1; material <= 2; ++material) {
            Node& panel = find(fmt::format("panel_pet_item_grid_{}", material));
            // The player's own stock and the amount needed go into separate labels, the second
            // with its slash, as in 7 and /5.
            widget<Text>(panel, "pet_item_num2").setText(std::to_string(user().getLootItemCnt(material)));
            widget<Text>(panel, "pet_item_num1").setText(fmt::format("/{}", needed(material - 1)));
        }
    } else if (locked && price == "G") {
        setText("unlock_gold_num", fmt::format(";{}", needed(0)));
    } else if (!locked) {
        setText("upgrade_stars_num", fmt::format("/{}", pets().upgradeCond(currentPet_)));
        // Free stars are the total less the used ones, the same sum that canUpgrade compares with
        // the cost.
        setText("label_cur_stars", std::to_string(user().getTotalStars() - user().getUsedStars()));
    }

    if (const Descriptions* rows = descriptionsAt(locked ? 1 : level)) {
        setText("pet_label_1_1", getDescStr(record.*rows->now));
        setText("pet_label_1_2", rows->nowCaption);
        setText("pet_label_2_1", rows->next ? getDescStr(record.*rows->next) : "");
        setText("pet_label_2_2", rows->nextCaption);
    }
}

void qova_PetLayer::holdButtons() {
    changing_ = true;
    // The release is an action of this dialog, so the flag drops 1.2 s after the tap.
    run(sequence(delay(kChangeTime), call([this] { changing_ = false; })));
}

void qova_PetLayer::onUnlock() {
    // Tests and sets the flag in one step, so a second tap returns here before any price is taken
    // twice.
    if (std::exchange(changing_, true)) return;
    holdButtons();
    // Kept aside because the notes below can lead to showPetData, which rewrites currentPet_.
    const int pet = currentPet_;
    {
        // The pet, its price and the tutorial's next step are saved together, so a kill between them neither
        // gives the pet away nor takes the price for nothing.
        const Store::Batch unlock;
        // Only while the tutorial points at this button does the unlock move it on.
        if (unlockMask_) {
            notifications().post(note::kEndUnlockTutorial);
            user().setBoolWithKey(key::kPlayTutorial, false);
            shutDownPetTutorial();
        }
        user().setPetLevel(pet, 1);
        pets().unlockSkill(pet);
    }
    // Posted after the batch has closed, so listeners meet the new level and the price already
    // taken.
    notifications().post(note::kUnlockSkill, pet);
    showPetData(pet);
    if (pet == kBird) {
        umeng::MobClickCpp::use("7", 1, 275);
        umeng::MobClickCpp::event("7");
    }
}

void qova_PetLayer::onUpgrade() {
    if (changing_) return;
    holdButtons();
    playSound("uplvl");
    const int pet = currentPet_;
    const int level = user().getPetLevel(pet);
    if (level >= pets().getPetSkillDataByIndex(pet).maxLevel) return;
    {
        const Store::Batch upgrade;
        // The stars are charged before the level is raised, since upgradeCond looks up the cost by
        // the saved level. At level 1 it reads the first cost; after the raise it would read the
        // second and charge the wrong amount.
        user().setUsedStars(user().getUsedStars() + pets().upgradeCond(pet));
        user().setPetLevel(pet, level + 1);
    }
    notifications().post(note::kUpdatePetInfo, pet);
    notifications().post(note::kPetUpgrade, pet);
}

void qova_PetLayer::onClose() {
    playSound("btnClick");
    close();
    // Outside the lesson closing ends here. On its last step the mask goes, kStartToPlay is
    // posted, and both flags are cleared so that doTutorial does not start the lesson again.
    if (!isOnLastStep()) return;
    removeChild(kCloseMaskTag);
    notifications().post(note::kStartToPlay);
    store().setBool(key::kPetTutorialLastStep, false);
    user().setBoolWithKey(key::kPetTutorial, false);
}

void qova_PetLayer::onKeyReleased(Key key) {
    const int code = static_cast<int>(key);
    if (code != static_cast<int>(Key::Back) && code != kMenuKey) return;
    // During the lesson the keys are ignored, so it can't be left by a side door. A flag never
    // written reads as false here but as true in doTutorial, so a player who has not started the
    // lesson can still close the screen.
    if (isLeaving() || user().getBoolWithKey(key::kPetTutorial, false) || isOnLastStep()) return;
    onClose();
}

void qova_PetLayer::addMask(const Rect& hole, int tag) {
    qova_MaskLayer* mask = qova_MaskLayer::create();
    mask->setHightLightRect({hole});
    addChild(mask, kMaskZ, tag);
    // The unlock mask is remembered through the weak pointer, whereas the close mask is found
    // again by its tag in onClose.
    if (tag == kNoTag) unlockMask_ = mask;
}

void qova_PetLayer::doTutorial() {
    // The squirrel must be affordable, or the mask would leave nothing to press.
    if (!user().getBoolWithKey(key::kPetTutorial, true) || user().GetSelectLevel() != kTutorialLevel ||
        user().getPetLevel(kFirstPet) > 0 || !pets().canUnlock(kFirstPet))
        return;
    // Written out explicitly because the key handler takes an unset flag as no lesson running.
    user().setBoolWithKey(key::kPetTutorial, true);
    addMask(find("panel_btn_mask").worldBounds(), kNoTag);
}

// Called from within the unlock, it points the player to the close button and records the last
// step, which onClose and the key handler read.
void qova_PetLayer::shutDownPetTutorial() {
    addMask(find("common_btn_close").worldBounds(), kCloseMaskTag);
    store().setBool(key::kPetTutorialLastStep, true);
    store().flush();
}

void qova_PetLayer::unlockAnimEnd() {
    user().setIsPetSceneDialog(true);
}

void qova_PetLayer::doHideLayout() {
    // Hides without removing, so the dialog goes on observing and kEndPetSceneDialog can still
    // reach doClose.
    if (isVisible()) setVisible(false);
}
