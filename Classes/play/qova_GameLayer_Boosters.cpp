// The booster bar: its slots and the pet slot, picking a booster or the pet, aiming it at the board and
// firing it, and putting the bar back as it was. A slot without stock opens the booster shop.
#include "Classes/play/qova_GameLayer.h"

#include "Classes/app/Notes.h"
#include "Classes/app/Sound.h"
#include "Classes/data/UserData.h"
#include "Classes/economy/qova_PropStoreLayer.h"
#include "Classes/play/qova_GameScene.h"
#include "Classes/rules/Busy.h"
#include "Classes/rules/qova_RemoveLogic.h"
#include "Classes/tutorial/qova_TutorialManager.h"
#include "analytics/MobClickCpp.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/io/Store.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/NineSlice.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A picked booster's id is this base plus its slot number, so booster 2 becomes 3002. onTouchEnded
// gets the slot back with % 10 and the analytics name with % 3000, which agree only while slot
// numbers have one digit.
constexpr int kBoosterIds = 3000;
// The slots stand this far above the bar's own panel.
constexpr float kBottomBarOverhang = 55;
constexpr int kBuyButtonZ = 999999;
constexpr int kPetZ = 400;
constexpr float kPetScale = 0.9f;

constexpr int kAimingDimOpacity = 150;
// The slot number is added to this and to kLightTag, so slot 2 has its cover at 90002 and its
// light at 90102. Both hang on the same panel, and the gap of 100 keeps their tags apart.
constexpr int kCoverTag = 90000;
constexpr int kCoverZ = 999999;
constexpr int kLightTag = 90100;
constexpr int kLightZ = 500;
constexpr int kPickedSlotOpacity = 100;
constexpr int kDraggedBoosterZ = 600;
constexpr int kDraggedPetZ = 2;
constexpr int kFirecrackerOpacity = 200;
constexpr int kReleasedSlotOpacity = 250;
constexpr int kShopZ = 500;
constexpr int kWandZ = 200;
constexpr float kPetSkillDimTime = 1.5f;

// The saved level is a mark that the free stock has been handed out, not a comparison with the
// player's level. InitBottom sets it, and the rest of the bar goes by it.
bool isUnlocked(int booster) {
    return user().getIsPropLevel(booster) != 0;
}

}  // namespace

// Sets the bar up for a level. The unlock marks must be written before updatePropStatus runs,
// because showSlot reads them to decide which slots are visible.
void qova_GameLayer::InitBottom() {
    qova_GamePropData& boosters = *qova_GamePropData::getInstance();
    if (boosters.GetGameProps().empty()) boosters.initData();
    const int unlocked = user().GetUnlockLevel();

    propPanel = &find("Panel_prop_1");
    propPanel->setVisible(true);
    user().setbottomHeight(propPanel->size().height + kBottomBarOverhang);
    for (const int booster : kSlotBoosters) {
        const GameProp& record = boosterRecord(booster);
        const bool isOpen = unlocked >= record.unlockLevel;
        // The free stock comes once, with the first level that is played after the booster arrives.
        if (isOpen && !isUnlocked(booster)) {
            // The mark and the stock go together, or a kill between them loses the stock for good.
            const Store::Batch gift;
            user().setPropLevel(booster, 1);
            // The gift is added to what is already owned: 2 in stock and 3 free make 5.
            user().SetPropCnt(booster, user().GetPropCnt(booster) + record.freeStock);
        }
        find(fmt::format("game_cell_{}", booster)).setVisible(isOpen);
        find(fmt::format("Panel_game_cell_{}", booster)).setVisible(isOpen);
        find(fmt::format("game_lock_{}", booster)).setVisible(!isOpen);
        // The picture's tag has the same form as selectedPropId, 3001 for booster 1.
        slotPanel(booster).findNode("game_prop")->setTag(kBoosterIds + booster);
    }
    updatePropStatus();
    user().setpropBirdSelected(false);
    // A level left while a booster was at work must not hold the next one's touches back.
    user().setIsPropUsed(false);

    // An index of 0 means that no pet was chosen. No pet slot is made then, which is why the other
    // methods test petProp before they use it.
    if (const int pet = user().getSelectPetIndex()) {
        const PetSkillData record = qova_PetData::SharedPetData()->getPetSkillDataByIndex(pet);
        petProp = qova_GamePropObj::create(record);
        petProp->armature()->setScale(kPetScale);
        // selectProp copies this tag into selectedPropId when the pet is picked.
        petProp->setTag(kPetSlotTag);
        petProp->setPosition(find("panel_pet_pos").position());
        qova_PetData::SharedPetData()->usePetInactiveSkill(pet);
        // The player's reduction comes off the charge that the pet needs: a need of 20 with a
        // reduction of 5 leaves 15 to fill.
        petProp->InitPetProgress(record.chargeNeed - user().getPetSkillCDReduce());
        propPanel->addChild(petProp, kPetZ);
        find("game_no_pet").setVisible(false);
    }
    propSelectedPosOffset = user().getPropSelectedPosOffset();
}

// Boosters are numbered from 1 and their records from 0, so booster 1 reads record 0. A booster
// number of 0 would ask for record -1.
const GameProp& qova_GameLayer::boosterRecord(int booster) {
    return qova_GamePropData::getInstance()->GetPropByIndex(booster - 1);
}

void qova_GameLayer::updatePropStatus() {
    for (const int booster : kSlotBoosters) showSlot(booster, user().GetPropCnt(booster));
}

// Only the label shows shownStock. Whether the slot has its count or its buy button depends on the
// real stock, so a caller can show another number without opening the shop button. At zero stock
// the label keeps its old text.
void qova_GameLayer::showSlot(int booster, int shownStock) {
    const bool isOpen = isUnlocked(booster);
    find(fmt::format("game_cell_{}", booster)).setVisible(isOpen);
    Node& panel = slotPanel(booster);
    panel.setVisible(isOpen);
    const int stock = user().GetPropCnt(booster);
    panel.findNode("game_circle")->setVisible(stock > 0);
    auto& buy = *panel.findNode<Widget>("game_btn_add");
    buy.setVisible(stock == 0);
    buy.setEnabled(stock == 0);
    buy.setZ(kBuyButtonZ);
    if (stock > 0) panel.findNode<Text>("game_prop_label")->setText(std::to_string(shownStock));
}

Node& qova_GameLayer::slotPanel(int booster) const {
    return find(fmt::format("Panel_game_cell_{}", booster));
}

// The bounds are in world coordinates, so the point must be too, as a touch's location is.
bool qova_GameLayer::slotCovers(int booster, Vec2 point) const {
    return slotPanel(booster).worldBounds().contains(point);
}

bool qova_GameLayer::petCovers(Vec2 point) const {
    return petProp && petProp->armature()->worldBounds().contains(point);
}

// The pick has no flag per slot: the light on a panel marks the picked slot, and the cover that
// hasMaskLayer looks for marks one shut out by another pick. Whatever adds or removes these nodes
// changes the state of the bar.
bool qova_GameLayer::clickActiveOne(int booster) const {
    return slotPanel(booster).findChild(kLightTag + booster) != nullptr;
}

bool qova_GameLayer::hasMaskLayer(int booster) const {
    return slotPanel(booster).findChild(kCoverTag + booster) != nullptr;
}

// The pet's light hangs on propPanel beside the pet, not on the pet itself, so it must be looked
// for there.
bool qova_GameLayer::isPetSelected() const {
    return petProp && propPanel->findChild(kPetLightTag);
}

void qova_GameLayer::playAnimationTwoOfSelected() {
    if (auto* light = slotPanel(1).findChild<Armature>(kLightTag + 1)) light->play("anim2");
}

// Returns true only when a drag has begun. A tap that cancels a pick or opens the shop gives
// false. Nothing can be picked while an earlier booster is still at work.
bool qova_GameLayer::onTouchBegan(const Touch& touch) {
    if (isCompleted || !isTouchEnabled() || user().getIsPropUsed()) return false;
    // A booster is not picked while the board moves: its aim would miss what is about to fall.
    if (!gameScene->takesMoves() || busy::forSwaps(*mapLayer) || !mapLayer->removeLogic->isStill())
        return false;
    return selectProp(touch.location);
}

// The board's cells show through; the rest of the screen goes dark.
void qova_GameLayer::addAimingDim(bool hidesPet) {
    // The stencil collects one hole for each real cell. Since the clipping is inverted, the dark
    // layer is drawn everywhere except in those holes, and null cells stay dark like the rest of
    // the screen.
    Node* stencil = Node::create();
    ClippingNode* dim = ClippingNode::create(stencil);
    addChild(dim, 0, kAimingDimTag);
    dim->setZ(-1);
    if (hidesPet && petProp) petProp->setVisible(false);
    dim->addChild(ColourLayer::create(kBlack, kAimingDimOpacity));
    dim->setInverted(true);
    for (const qova_GameGrid& cell : mapLayer->gridMatrix) {
        if (cell.getIsNull()) continue;
        NineSlice* hole = NineSlice::create("UI/Tutorial/mask.png");
        hole->setSize(cell.size());
        hole->setAnchor({0, 0});
        // A cell's position is its middle, while the hole is anchored at its lower left corner, so
        // half the size comes off after the change to this layer's coordinates. An 80 by 80 cell
        // centred at (200, 300) gets a hole starting at (160, 260).
        hole->setPosition(mapLayer->toWorld(cell.position()) - toWorld({}) -
                          Vec2(cell.size().width, cell.size().height) / 2.0f);
        stencil->addChild(hole);
    }
}

void qova_GameLayer::openPropStore(int booster) {
    qova_PropStoreLayer* shop = qova_PropStoreLayer::create();
    // Without a shop, the board keeps its touches.
    if (!shop) return;
    run(sequence(delay(0.3f), call([this] { sound_In(); })));
    playSound("booster");
    gameScene->setTouchEnabled(false);
    // The id stays set while the shop is open, as it tells updatePropInfo which booster to offer.
    // No drag item is made, so there is nothing to fire.
    selectedPropId = kBoosterIds + booster;
    gameScene->addChild(shop, kShopZ);
    holdFor(*shop);
    shop->updatePropInfo(selectedPropId);
}

// Slots are tried first, then the pet. A successful pick leaves four things behind: the dim, the
// covers and light, a hidden dragItem, and the scene's touch flag. clearPropMask undoes them all.
bool qova_GameLayer::selectProp(Vec2 point) {
    for (const int booster : kSlotBoosters) {
        if (!isUnlocked(booster) || !slotCovers(booster, point)) continue;
        // A cover here means that another booster or the pet is already picked, so the tap is
        // ignored instead of switching the pick.
        if (hasMaskLayer(booster) || user().getpropBirdSelected()) return false;
        // A second tap on the picked slot puts it back. The loop then goes on, so the same tap
        // does not pick the slot again.
        if (clickActiveOne(booster)) {
            clearPropMask();
            continue;
        }
        if (user().GetPropCnt(booster) < 1) {
            openPropStore(booster);
            return false;
        }
        addAimingDim(true);
        selectedPropId = kBoosterIds + booster;
        slotPanel(booster).setOpacity(kPickedSlotOpacity);
        gameScene->selectProp(selectedPropId);
        qova_GamePropObj* item = qova_GamePropObj::create(boosterRecord(booster));
        if (item->booster().id == 2) item->armature()->setOpacity(kFirecrackerOpacity);
        item->setMapLayer(mapLayer);
        item->setPosition(point + propSelectedPosOffset);
        addChild(item, kDraggedBoosterZ);
        // The item starts hidden. onTouchEnded shows it when the release is to act at the finger
        // itself.
        item->setVisible(false);
        dragItem = item;
        updatePropShowStatus(point, false);
        playSound("booster");
        // clearPropMask returns at once unless this flag is set, so without it the dim and the
        // covers would stay.
        gameScene->setPropTouchBegan(true);
        return true;
    }

    if (!petProp) return false;
    if (isPetSelected()) {
        clearPropMask();
        return false;
    }
    const PetSkillData& pet = petProp->pet();
    // The pet needs a full charge and no other pick in progress. While the bird is selected, only
    // a pet with skill type D gets through.
    if (gameScene->isPropTouchBegan() || !petCovers(point) || !petProp->isPetPropAble() ||
        (user().getpropBirdSelected() && pet.skillType != "D"))
        return false;
    // Unlike a booster pick, this keeps the pet in sight, since it is the thing picked.
    addAimingDim(false);
    selectedPropId = petProp->tag();
    gameScene->selectProp(selectedPropId);
    qova_GamePropObj* item = qova_GamePropObj::create(pet);
    item->createDragItem();
    item->setMapLayer(mapLayer);
    item->setPosition(point + propSelectedPosOffset);
    item->setVisible(false);
    updatePropShowStatus(point, true);
    // Type B starts from beside the pet, replacing the place by the finger that was set above.
    if (pet.skillType == "B") item->setPosition(petProp->worldPosition() + Vec2(-20, 0));
    if (!item->isPetPropDragable()) item->armature()->setVisible(false);
    addChild(item, kDraggedPetZ);
    dragItem = item;
    gameScene->setPropTouchBegan(true);
    return true;
}

// Puts a light on the picked slot and a cover on each other unlocked one. Picking booster 2 adds
// tag 90102 to its own panel and 90001 to the first. For a pet no slot counts as picked, so all
// unlocked ones are covered.
void qova_GameLayer::updatePropShowStatus(Vec2 point, bool isPet) {
    for (const int booster : kSlotBoosters) {
        if (!isUnlocked(booster)) continue;
        Node& panel = slotPanel(booster);
        const Vec2 place = panel.findNode(fmt::format("game_cell_{}", booster))->position();
        const bool isPicked = slotCovers(booster, point) && !isPet;
        // A slot that already has its cover gets no second one, as clearPropMask removes by tag,
        // one for each slot.
        if (!isPicked && !hasMaskLayer(booster)) {
            Sprite* cover = Sprite::create("UI/Export/json/res/hui.png");
            cover->setPosition(place);
            panel.addChild(cover, kCoverZ, kCoverTag + booster);
        } else if (isPicked) {
            Armature* light = Armature::create("qova_light_item");
            light->setPosition(place);
            panel.addChild(light, kLightZ, kLightTag + booster);
            light->play("qova_light_item_anim2");
            light->setFrameHandler({this, [this](Armature&, const std::string& event) {
                                        if (event == "to_anim2") playAnimationTwoOfSelected();
                                    }});
        }
    }
    if (!isPet) return;
    playSound("petskill_ready");
    Armature* light = Armature::create("pet_light");
    const bool isBird = petProp->pet().armatureName == "bird";
    if (isBird) gameScene->setSelectBird(true);
    light->setPosition(petProp->position() + Vec2(-5, isBird ? 75 : 55));
    // The same constant serves as depth and as tag. The tag is what isPetSelected and
    // clearPropMask look for.
    propPanel->addChild(light, kPetLightTag, kPetLightTag);
    light->play("add");
    light->setSpeed(1.5f);
    light->setMovementHandler({this, [this](auto&&...) { showPetAnimation(); }});
}

// Says whether the booster may be used on this cell and lights the cells it would affect. The
// caller must have cleared the old lights and checked that the cell is on the board, as the
// matrices are indexed directly here.
bool qova_GameLayer::aimBooster(const qova_GamePropObj& item, Place at, bool onRelease) {
    const std::string& key = item.booster().key;
    // The board holds every booster but the bottle to a tutorial's cells; the aim's preview holds it too.
    const qova_TutorialManager& tutorial = *qova_TutorialManager::getInstance();
    if (tutorial.getIsPropTutorial() && !onRelease) {
        const std::vector<int> allowed = tutorial.getPropTargetPos();
        // Tutorial targets are flat indices counted row by row: on a board 9 wide, row 2 and
        // column 3 give 21.
        if (std::ranges::find(allowed, at.row * mapLayer->cols + at.col) == allowed.end()) return false;
    }
    if (!mapLayer->canPropUsedOnObj(key, at.row, at.col)) return false;
    // A cell is accepted if it holds a piece that the booster can remove and no cover that resists
    // it. An empty cell is refused.
    const auto accepts = [&](Place cell) {
        const qova_GameSubjoin* cover = mapLayer->subjoinMatrix[cell];
        const qova_GameObj* piece = mapLayer->objMatrix[cell];
        return !(cover && !cover->canBeRemoveByProp(key)) && piece && piece->canBeRemoveByProp(key);
    };
    const auto light = [&](Place cell) { mapLayer->gridMatrix[cell]->gridSelected(true); };
    if (key == "C") {
        // Started only when idle, or each new aim would set the animation back to its first frame.
        if (!item.armature()->isPlaying()) item.armature()->play("qova_booster_C_Static");
        return true;
    }
    if (key != "A" && key != "B" && key != "D") return true;
    if (!accepts(at)) return false;
    light(at);
    const qova_GameObj& aimed = *mapLayer->objMatrix[at];
    // A affects one cell, so no others are lit. A CQ piece is refused.
    if (key == "A") return aimed.kindKey() != "CQ";
    for (const Place cell : mapLayer->places()) {
        // B reaches one cell in each direction, so up to 9 cells light in mid-board and 4 in a
        // corner.
        if (key == "B" && std::abs(cell.row - at.row) <= 1 && std::abs(cell.col - at.col) <= 1) {
            const qova_GameObj* piece = mapLayer->objMatrix[cell];
            if (piece && piece->canBeRemoveByProp(key)) light(cell);
        } else if (key == "D") {
            const qova_GameSubjoin* cover = mapLayer->subjoinMatrix[cell];
            const qova_GameObj* piece = mapLayer->objMatrix[cell];
            if (cover && !cover->canBeRemoveByProp(key)) continue;
            // D lights every piece of the aimed kind, wherever it lies, apart from those under a
            // cover that resists it.
            if (piece && piece->kindKey() == aimed.kindKey()) light(cell);
        }
    }
    return true;
}

// Only ids ending in 1 are aimed at a cell: 11 is tested and lights its cell, while 12 is accepted
// anywhere on the board and lights nothing.
bool qova_GameLayer::aimPet(const qova_GamePropObj& item, Place at) {
    if (item.pet().id % 10 != 1) return true;
    if (!mapLayer->acceptsPetSkill(item.pet().skillType, at)) return false;
    mapLayer->gridMatrix[at]->gridSelected(true);
    return true;
}

// The old lights go out before anything else is tested, so an aim that leaves the board or is
// refused does not keep cells lit from the previous one.
bool qova_GameLayer::preTriggerProp(Vec2 point, bool onRelease) {
    for (qova_GameGrid& cell : mapLayer->gridMatrix) cell.gridSelected(false);
    const qova_GamePropObj* item = dragItem.get();
    if (!item) return false;
    const Place at{mapLayer->getRowByPosition(point), mapLayer->getColByPosition(point)};
    // This check has to come before aimBooster and aimPet, which index the board with the cell
    // without testing it.
    if (!mapLayer->gridMatrix.contains(at)) {
        if (item->mode() == qova_GamePropObj::Mode::Booster && item->booster().key == "C")
            item->armature()->play("qova_booster_C_Static");
        return false;
    }
    return item->mode() == qova_GamePropObj::Mode::Booster ? aimBooster(*item, at, onRelease)
                                                           : aimPet(*item, at);
}

// Ends a drag by firing the item. An id of 0 means nothing is picked, and setting it back to 0 at
// the end keeps a second release from firing again.
void qova_GameLayer::onTouchEnded(const Touch& touch, bool atTouch) {
    if (selectedPropId == 0) return;
    brightenPropPicture();
    if (qova_GamePropObj* item = dragItem.get()) {
        // The item is aimed at an offset from the finger, so the offset is part of the target,
        // except when atTouch asks for the finger's own place.
        Vec2 target = touch.location + propSelectedPosOffset;
        if (atTouch) {
            target = touch.location;
            item->setVisible(true);
        }
        if (item->mode() == qova_GamePropObj::Mode::Booster) {
            // Stock is taken only after the booster has fired, so a refused aim costs nothing. The
            // used flag makes onTouchBegan turn down new picks until it is cleared.
            if (item->triggerPropSkill(target)) {
                user().setIsPropUsed(true);
                if (user().getIsPropTutorialStart()) {
                    user().setIsPropTutorialStart(false);
                    user().setIsPropTutorialFinished(true);
                }
                const int booster = selectedPropId % 10;
                user().SetPropCnt(booster, user().GetPropCnt(booster) - 1);
                updatePropStatus();
                const std::string name = std::to_string(selectedPropId % kBoosterIds);
                // A pack is three, and one use is worth a third of its price in whole gold.
                const int price = item->booster().price / 3;
                umeng::MobClickCpp::use(name, 1, price);
                umeng::MobClickCpp::event(name, std::to_string(user().GetSelectLevel()).c_str());
            } else {
                // The booster has gone, and nothing is left to aim: the bar must not wait for it.
                dragItem = nullptr;
                // The flag set by selectProp is still on here, so this does restore the bar. As
                // dragItem is already null, the item itself is left alone.
                clearPropMask();
            }
        } else {
            user().setHammerPos(touch.location + propSelectedPosOffset);
            // Copied before firing, so the test below does not depend on what the item holds
            // afterwards.
            const std::string skill = item->pet().skillType;
            if (item->triggerPetPropSkill(target)) {
                if (skill == "B" || skill == "C") {
                    // Over the whole screen, from the middle that the layout pins.
                    ColourLayer* dim = ColourLayer::create(kBlack, kAimingDimOpacity);
                    // Half the width is taken from the panel's x to centre the layer: a panel at
                    // 320 and a width of 640 give a left edge at 0.
                    dim->setPosition({find("panel_back_layer").position().x - dim->size().width / 2, 0});
                    addChild(dim);
                    dim->run(sequence(delay(kPetSkillDimTime), removeSelf()));
                }
                petProp->armature()->play(petProp->pet().resetMovement);
                user().setIsPropUsed(true);
                // The charge is emptied only once the skill has fired. A refused aim leaves it
                // full.
                petProp->resetProgress();
            }
        }
        dragItem = nullptr;
    }
    selectedPropId = 0;
}

void qova_GameLayer::brightenPropPicture() {
    // Ids above the last slot's are not boosters and have no slot picture to brighten.
    if (selectedPropId > kBoosterIds + kSlotBoosters.back()) return;
    if (Node* picture = uiRoot->findNode("game_prop")) picture->setOpacity(kReleasedSlotOpacity);
}

// Puts the bar back after a pick, and does nothing when none is open. It finds out what to remove
// from the nodes on each panel, so it works the same for a booster and a pet.
void qova_GameLayer::clearPropMask() {
    if (!gameScene->isPropTouchBegan()) return;
    const auto unselectAll = [this] {
        for (qova_GameGrid& cell : mapLayer->gridMatrix)
            if (!cell.getIsNull()) cell.gridSelected(false);
    };
    for (const int booster : kSlotBoosters) {
        Node& panel = slotPanel(booster);
        // Whichever slot was picked, and however the pick ended, the bar is whole again.
        panel.setOpacity(kOpaque);
        // A covered slot was not the picked one and loses only its cover. The other branch takes
        // the light and the dim, and shows the pet that addAimingDim may have hidden.
        if (hasMaskLayer(booster)) {
            panel.removeChild(kCoverTag + booster);
            unselectAll();
        } else {
            panel.removeChild(kLightTag + booster);
            removeChild(kAimingDimTag);
            if (petProp) petProp->setVisible(true);
        }
    }
    // A pet pick covers every unlocked slot, so the branch above may not have run for any of them.
    // The dim and the lit cells are therefore dealt with here as well.
    if (petProp) {
        petProp->setVisible(true);
        propPanel->removeChild(kPetLightTag);
        propPanel->removeChild(kPetEffectTag);
        removeChild(kAimingDimTag);
        unselectAll();
    }
    // A pick that never fired leaves its hidden booster behind.
    if (qova_GamePropObj* item = dragItem.get()) {
        item->removeFromParent();
        dragItem = nullptr;
    }
    selectedPropId = 0;
    gameScene->selectProp(0);
    gameScene->setSelectBird(false);
    // Once this is off the pick is over, and another call returns at the top.
    gameScene->setPropTouchBegan(false);
}

void qova_GameLayer::clearCurPropMask() {
    clearPropMask();
}

// Marks each piece of the saved kind for removal, under the same conditions by which aimBooster
// lights cells for D. The wand made here only plays its animation over the middle of the board;
// the loop chooses the pieces.
void qova_GameLayer::useGameProp3Step3() {
    const std::string key = user().getSelectedObjKey();
    qova_GamePropObj* wand = qova_GamePropObj::create(qova_GamePropData::getInstance()->GetPropByKey("D"));
    wand->setMapLayer(mapLayer);
    addChild(wand, kWandZ);
    wand->setPosition(mapLayer->positionOfItem(mapLayer->middleCell()));
    wand->playArmAnim();
    for (const Place at : mapLayer->places()) {
        qova_GameObj* piece = mapLayer->objMatrix[at];
        if (!piece || piece->kindKey() != key) continue;
        const qova_GameSubjoin* cover = mapLayer->subjoinMatrix[at];
        if ((cover && !cover->canBeRemoveByProp("D")) || !piece->canBeRemoveByProp("D")) continue;
        piece->setScore(15);
        piece->playArmature("Strike");
        // Nothing is taken off the board in this loop. The score and the index are set before the
        // piece is flagged, so both are in place once it counts as due for removal.
        piece->setRemoveIndex(20);
        piece->setIsNeedRemove(true);
    }
}

// Plays the wand over the middle cell and, unlike useGameProp3Step3, marks no pieces. The armature
// file is loaded first, because the wand is built from the same record.
void qova_GameLayer::useGameProp3Step2() {
    const GameProp& record = qova_GamePropData::getInstance()->GetPropByKey("D");
    armatures().load(record.armatureFile);
    qova_GamePropObj* wand = qova_GamePropObj::create(record);
    wand->setMapLayer(mapLayer);
    addChild(wand, kWandZ);
    wand->setPosition(mapLayer->positionOfItem(mapLayer->middleCell()));
    wand->playArmAnim();
}
