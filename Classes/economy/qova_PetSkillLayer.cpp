/*
 * Turns taps and notifications that carry a pet id into card states, a figure in the demo area and
 * signs on the cards. build() loads the layout and wires the cards; onEnter() then subscribes and
 * makes the first pick, so the layout has to exist by then. A tap runs through petSkillSelected(),
 * clickLogic() and showPetSkill(); the last two are virtual, so the derived selector follows the
 * same path with its own rules. In the base class an unlock or upgrade plays an animation whose
 * frame event posts kSelectPet, which leads back to showPetSkill().
 */
#include "Classes/economy/qova_PetSkillLayer.h"

#include "Classes/app/Notes.h"
#include "Classes/app/Sound.h"
#include "Classes/app/StoreKeys.h"
#include "Classes/app/StringUtil.h"
#include "Classes/app/UIUtil.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/data/qova_LayoutData.h"
#include "Classes/economy/qova_PetData.h"
#include "engine/core/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

// Ids run from 1001 to 1004. Code below gets the card number with % 10 and the id back by adding
// 1000, which holds for up to nine pets.
constexpr int kFirstPet = 1001;
constexpr int kPets = 4;
constexpr int kTutorialLevel = 2;
constexpr int kDemoZ = 10;
constexpr Vec2 kSignPlace{10, 60};

qova_PetData& pets() {
    return *qova_PetData::SharedPetData();
}

bool isLocked(int pet) {
    return user().getPetLevel(pet) < 1;
}

std::string boxName(int number) {
    return fmt::format("ckb_pet_{}", number);
}

// A fixed offset ties frames to cards: card 1 has Panel_20 and card 4 has Panel_23.
std::string highlightName(int number) {
    return fmt::format("Panel_{}", number + 19);
}

// The variant's pick: the pet joins the next level, and the pet screen opens on it.
void choose(int pet) {
    user().setSelectPetIndex(pet);
    user().setLastSelectedPetIndex(pet);
}

}  // namespace

bool qova_PetSkillLayer::init() {
    return build("PET_SKILL_LAYOUT");
}

// Fails before layout_ is set when the layout cannot be loaded. initPetSkillState() comes last
// because it looks up its widgets through layout_.
bool qova_PetSkillLayer::build(std::string_view layout) {
    Node* tree = loadLayout(qova_LayoutData::SharedLayoutData()->getLayoutUrlByName(layout));
    if (!tree) return false;
    layout_ = Node::create();
    tree->setAnchor(kCentre);
    layout_->addChild(tree);
    addChild(layout_);
    initPetSkillState();
    return true;
}

Node& qova_PetSkillLayer::find(std::string_view name) const {
    return widget<Node>(*layout_, name);
}

// Each card's tag is its pet id and also its key in petBoxes_, which clickLogic() relies on. Every
// card is enabled here; a selector that bars some of them has to do so afterwards.
void qova_PetSkillLayer::initPetSkillState() {
    for (int number = 1; number <= kPets; ++number) {
        auto& box = widget<CheckBox>(*layout_, boxName(number));
        box.setTag(kFirstPet - 1 + number);
        petBoxes_[box.tag()] = &box;
        box.setEnabled(true);
        box.setToggleHandler({this, &qova_PetSkillLayer::petSkillSelected});
        widget<Node>(find(highlightName(number)), "img_selected").setVisible(false);
    }
    updateSignStatus();
}

// The tutorial outranks memory: while it is due, the result is 1001 even if 1003 was shown last. A
// stored 0 means that there is no pet to return to.
int qova_PetSkillLayer::firstPetShown() {
    const int last = user().getLastSelectedPetIndex();
    const bool tutorialDue = user().GetSelectLevel() == kTutorialLevel &&
                             user().getBoolWithKey(key::kPetTutorial, true) && isLocked(kFirstPet);
    return tutorialDue || last == 0 ? kFirstPet : last;
}

void qova_PetSkillLayer::pickFirst() {
    clickLogic(firstPetShown());
}

// The handlers and pickFirst() call virtual methods, so a derived selector's versions run from
// here without its own subscriptions.
void qova_PetSkillLayer::onEnter() {
    Layer::onEnter();
    observe(note::kUnlockSkill, [this](int pet) { unlockSkill(pet); });
    observe(note::kPetUpgrade, [this](int pet) { upgradePet(pet); });
    observe(note::kSelectPet, [this](int pet) { showPetSkill(pet); });
    pickFirst();
}

// Lets go of the armature file of the pet chosen for play; with 0 there is no choice and the
// lookup is skipped.
void qova_PetSkillLayer::onExit() {
    notifications().stopObserving(*this);
    if (const int chosen = user().getSelectPetIndex())
        armatures().forget(pets().getPetSkillDataByIndex(chosen).armatureFile);
    Layer::onExit();
}

// The last digit of the tag gives the pet: 1003 % 10 is 3, and 1000 + 3 is 1003 again.
void qova_PetSkillLayer::petSkillSelected(CheckBox& box, bool selected) {
    playSound("btnClick2");
    // A picked card stays picked: another card is how the pick moves.
    if (selected) return clickLogic(kFirstPet - 1 + box.tag() % 10);
    box.setSelected(true);
}

// Comparing every tag with the one id clears the old pick while setting the new one. A disabled
// card is passed over and keeps its state.
void qova_PetSkillLayer::clickLogic(int pet) {
    for (auto& [tag, box] : petBoxes_)
        if (box->isEnabled()) box->setSelected(tag == pet);
    // The pick is only looked at here; neither the pet for play nor the one shown first changes.
    showPetSkill(pet);
    notifications().post(note::kUpdatePetInfo, pet);
}

Armature* qova_PetSkillLayer::shownPet() const {
    return find("panel_skill_demo").findChild<Armature>(kPetTag);
}

// Rebuilds the demo area from nothing. Both tagged children go first, so repeated calls do not
// stack figures and shownPet() finds the current one by its tag.
void qova_PetSkillLayer::showPetSkill(int pet) {
    Node& area = find("panel_skill_demo");
    area.removeChild(kDemoTag);
    area.removeChild(kPetTag);
    const PetSkillData& record = pets().getPetSkillDataByIndex(pet);
    // An id of 0 puts up no figure, but the demos below are still built from the record.
    if (pet > 0) {
        armatures().load(record.armatureFile);
        Armature* figure = Armature::create(record.armatureName);
        figure->setPosition(find("panel_pet_pos").position());
        area.addChild(figure, 0, kPetTag);
        // A locked pet takes its "_Static" movement; an unlocked one without an idle movement is
        // not told to play anything.
        if (isLocked(pet)) {
            figure->play(record.armatureName + "_Static");
        } else if (!record.idleMovement.empty()) {
            figure->play(record.idleMovement);
        }
    }
    Node* demos = Node::create();
    demos->setAnchor(kCentre);
    demos->setPosition(find("panel_skill_pos").position());
    area.addChild(demos, kDemoZ, kDemoTag);
    int z = 0;
    // A setting reads file;armature;movement, and further parts are ignored. The rising z draws
    // later demos over earlier ones.
    for (const std::string& key : record.demoList) {
        const std::vector<std::string> demo =
            StringUtil::split(qova_ConfigData::SharedConfigData()->getValueByKey(key, ""), ";");
        // A setting without an armature and a movement shows nothing.
        if (demo.size() < 3) continue;
        armatures().load(demo[0]);
        Armature* figure = Armature::create(demo[1]);
        figure->play(demo[2]);
        demos->addChild(figure, z++);
    }
}

// The old sign is removed before the new one is chosen, so a card with nothing to offer ends up
// bare. Unlocking takes precedence over upgrading.
void qova_PetSkillLayer::updateSignStatus() {
    for (int number = 1; number <= kPets; ++number) {
        const int pet = kFirstPet - 1 + number;
        Node& box = find(boxName(number));
        box.removeChild(kSignTag);
        const char* movement = pets().canUnlock(pet) ? "dot" : pets().canUpgrade(pet) ? "arrows" : nullptr;
        if (!movement) continue;
        Armature* sign = Armature::create("sign");
        sign->setAnchor(kCentre);
        sign->setPosition(kSignPlace);
        sign->play(movement);
        box.addChild(sign, 0, kSignTag);
    }
}

// The signs change at once, while the pet's new look waits for the frame event at the end of the
// animation.
void qova_PetSkillLayer::unlockSkill(int pet) {
    updateSignStatus();
    unlockAnim(pet);
}

void qova_PetSkillLayer::upgradePet(int pet) {
    updateSignStatus();
    upgradeAnim(pet);
}

// The movement is named after this pet's armature but played on whichever figure stands in the
// demo area, so the pet should be the one shown. Without a figure there is no sound, no animation
// and so no frame event either.
void qova_PetSkillLayer::playChange(int pet, std::string_view sound, std::string_view suffix) {
    Armature* figure = shownPet();
    if (!figure) return;
    playSound(sound);
    figure->play(pets().getPetSkillDataByIndex(pet).armatureName + std::string(suffix));
    figure->setFrameHandler(
        {this, [this, pet](Armature&, const std::string& event) { onFrameEvent(pet, event); }});
}

// This layer observes kSelectPet itself, so the post replaces the animated figure through
// showPetSkill(). The cards are not touched, as clickLogic() is not involved.
void qova_PetSkillLayer::onFrameEvent(int pet, const std::string& event) {
    // The pet is shown afresh, as it now is; the screen does the same for its texts.
    if (event == "unlock_to_standby1") {
        notifications().post(note::kSelectPet, pet);
        notifications().post(note::kUnlockAnimEnd, pet);
    } else if (event == "upgrade_to_standby1") {
        notifications().post(note::kSelectPet, pet);
    }
}

// build() enables every card, so the locked ones are switched off after it, and before onEnter()
// makes the first pick.
bool qova_PetSkillLayer2::init() {
    if (!build("PET_SKILL_LAYOUT_1")) return false;
    for (auto& [pet, box] : petBoxes_) {
        box->setEnabled(!isLocked(pet));
        box->setBright(!isLocked(pet));
    }
    widget<Button>(*layout_, "btn_pet").setTouchHandler({this, [this](Widget&, TouchPhase phase) {
                                                             if (phase == TouchPhase::Ended) onPet();
                                                         }});
    return true;
}

// The base call already makes the first pick through the overrides. kUnlockSkillC is a second
// trigger for the same unlockSkill().
void qova_PetSkillLayer2::onEnter() {
    qova_PetSkillLayer::onEnter();
    observe(note::kUnlockSkillC, [this](int pet) { unlockSkill(pet); });
}

// The search stops at the first unlocked pet: with nothing remembered and 1001 locked, an unlocked
// 1002 is taken. If all four are locked, nothing is picked or saved.
void qova_PetSkillLayer2::pickFirst() {
    int first = user().getLastSelectedPetIndex();
    for (int pet = kFirstPet; first == 0 && pet < kFirstPet + kPets; ++pet)
        if (!isLocked(pet)) first = pet;
    if (first != 0) {
        clickLogic(first);
        user().setLastSelectedPetIndex(first);
    }
}

// The map runs in ascending id order, so the counter keeps step with the cards: 1003 comes third
// and lights Panel_22. Unlike the base version, this one saves the pick and posts nothing.
void qova_PetSkillLayer2::clickLogic(int pet) {
    int number = 0;
    for (auto& [tag, box] : petBoxes_) {
        if (box->isEnabled()) box->setSelected(tag == pet);
        widget<Node>(find(highlightName(++number)), "img_selected").setVisible(box->isSelected());
    }
    choose(pet);
    showPetSkill(pet);
}

// Returns before anything is removed, so the figure shown earlier stays.
void qova_PetSkillLayer2::showPetSkill(int pet) {
    if (isLocked(pet)) return;
    qova_PetSkillLayer::showPetSkill(pet);
}

// The card has to be enabled before clickLogic(), which skips disabled ones. The new pet becomes
// the pick at once, without the unlock animation.
void qova_PetSkillLayer2::unlockSkill(int pet) {
    CheckBox& box = widget<CheckBox>(*layout_, boxName(pet % 10));
    box.setEnabled(true);
    box.setBright(true);
    box.setSelected(true);
    clickLogic(pet);
    updateSignStatus();
}

// Redraws the pet directly, with no level-up animation and no change of pick.
void qova_PetSkillLayer2::upgradePet(int pet) {
    updateSignStatus();
    showPetSkill(pet);
}

// The tutorial check uses the unlocked level, where firstPetShown() uses the selected one.
void qova_PetSkillLayer2::onPet() {
    playSound("btnClick");
    if (user().getBoolWithKey(key::kPlayTutorial, true) && user().GetUnlockLevel() == kTutorialLevel)
        notifications().post(note::kEndPlayTutorial);
    notifications().post(note::kOpenPet, user().getSelectPetIndex());
    // Only a dim that the panel holds is its own to take away; the count belongs to whoever dimmed.
    if (findChild(UIUtil::kDimTag)) UIUtil::sharedUIUtil()->hideBackLayer(this);
}
