// The pets on the play screen: the picked pet's look in its slot, and the bird, whose skill the play layer
// carries out itself. Released on the board, the bird dims all but the pieces it may take and sends two birds
// up; each piece that the player then touches becomes a target, and once there are two the birds fly to them
// and the pieces trade places, without a match and without a move.
#include "Classes/play/qova_GameLayer.h"

#include "Classes/app/Notes.h"
#include "Classes/app/Sound.h"
#include "Classes/app/UINameUtil.h"
#include "Classes/data/UserData.h"
#include "Classes/economy/qova_PetData.h"
#include "Classes/play/qova_GameScene.h"
#include "Classes/tutorial/qova_GuideScene.h"
#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/core/Director.h"
#include "engine/core/Notifications.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSlice.h"
#include "engine/ui/Menu.h"

using namespace engine;

namespace {

constexpr int kSelectedPetZ = 3017;
constexpr int kPetEffectZ = 3016;
constexpr float kSelectedPetScale = 0.9f;
constexpr Vec2 kPetEffectOffset{-20, -5};

constexpr int kBird = 1004;
constexpr int kBirdDimZ = 200;
constexpr int kBirdDimOpacity = 150;
constexpr int kBirdLabelTag = 123;
constexpr int kBirdLabelZ = 220;
constexpr const char* kBirdLabelName = "toContinueLabel";
constexpr int kBirdZ = 600;
constexpr float kBirdScale = 0.6f;
// The same tag that petBirdGuide gives the demo, which is how isDemoOpen finds it.
constexpr int kBirdDemoTag = qova_GuideScene::kTag;
constexpr int kBoosterHintTag = 9999;
constexpr float kBirdSpeed = 400;
constexpr Vec2 kBirdPerch{30, -10};
constexpr int kRaisedZ = 100;

// The bird's demo, which has a board of its own, holds the play screen's birds where they are.
bool isDemoOpen(const Node& layer) {
    return layer.findChild(kBirdDemoTag) != nullptr;
}

}  // namespace

void qova_GameLayer::showPetAnimation() {
    if (!petProp) return;
    Node& panel = *petProp->parent();
    petProp->setVisible(false);
    // The last animation goes first, so that repeated calls do not pile up copies in the slot.
    panel.removeChild(kPetLightTag);

    const std::string& name = petProp->pet().armatureName;
    static constexpr std::string_view kPets[] = {"squirrel", "rabbit", "horse", "bird"};
    if (std::ranges::find(kPets, name) == std::end(kPets)) return;
    Armature* selected = Armature::create(name);
    selected->setScale(kSelectedPetScale);
    selected->setPosition(petProp->position());
    panel.addChild(selected, kSelectedPetZ, kPetLightTag);
    selected->play(name + "_Selected");

    Armature* sparks = Armature::create("fx_pet");
    sparks->setPosition(petProp->position() + kPetEffectOffset);
    panel.addChild(sparks, kPetEffectZ, kPetEffectTag);
    sparks->play("add");
}

// A bird counts as flying only while it runs an action tagged kBirdFlightTag. One that hovers at
// its place does not, nor does one on the closing flight of PetBirdStep3, which carries no tag.
bool qova_GameLayer::areBirdsFlying() const {
    for (const int tag : {kFirstBirdTag, kFirstBirdTag + 1}) {
        const Node* bird = findChild(tag);
        if (bird && bird->hasAction(kBirdFlightTag)) return true;
    }
    return false;
}

void qova_GameLayer::PetBirdStep1() {
    // Cleared first, because cancelBirdSkill and helpBirdSkill ignore their buttons while this
    // flag is set.
    user().setBirdStep3(false);
    if (isDemoOpen(*this)) return;
    user().setbirdSelectedObjPos({});
    user().setBirdHelpGuide(false);

    const Size screen = director().visibleSize();
    ColourLayer* shade = ColourLayer::create(kBlack, kBirdDimOpacity);
    MenuItem* close =
        MenuItem::create(Sprite::create("UI/Common/close.png"), Sprite::create("UI/Common/close_pressed.png"),
                         {this, [this](MenuItem&) { cancelBirdSkill(); }});
    close->setName("bird_close");
    MenuItem* help = MenuItem::create(Sprite::create("UI/GameUI/btn_help.png"),
                                      Sprite::create("UI/GameUI/btn_help_pressed.png"),
                                      {this, [this](MenuItem&) { helpBirdSkill(); }});
    help->setName("bird_help");
    // Side by side in the middle, above the bar.
    const float buttonsY = user().getbottomHeight() - 30;
    // On a screen 640 wide with buttons of 80, close stands at 360 and help at 280, so they meet
    // at the middle, 320.
    close->setPosition({(screen.width + close->size().width) / 2, buttonsY});
    help->setPosition({(screen.width - help->size().width) / 2, buttonsY});
    Menu* buttons = Menu::create({close, help});
    buttons->setPosition({0, 0});
    shade->addChild(buttons);

    const PetSkillData& bird = qova_PetData::SharedPetData()->getPetSkillDataByIndex(kBird);
    const Vec2 slot = toLocal(find("panel_pet_pos").worldPosition());
    for (int i = 0; i < 2; ++i) {
        Armature* flier = Armature::create(bird.armatureName);
        flier->setPosition(slot);
        flier->setScale(kBirdScale);
        addChild(flier, kBirdZ, kFirstBirdTag + i);
        flier->play("bird_Fly");
        // The first bird rises 900 straight up. The second leaves 0.2 seconds later and goes 80 to
        // the right and 820 up, which keeps the two apart.
        flier->run(sequence(delay(0.2f * i), moveBy(0.8f, {80.0f * i, 900 - 80.0f * i})), kBirdFlightTag);
    }

    // The pieces that the bird may take stay bright.
    Node* stencil = Node::create();
    ClippingNode* dim = ClippingNode::create(stencil);
    // Inverted, the clipping draws the shade everywhere but under the stencil, so each window
    // added below becomes a bright hole.
    dim->setInverted(true);
    addChild(dim, kBirdDimZ, kAimingDimTag);
    dim->addChild(shade);
    for (qova_GameObj& piece : mapLayer->objMatrix) {
        if (piece.getObjSkillType() != SkillType::None || !piece.canBeRemoveByPetSkill("D")) continue;
        NineSlice* window = NineSlice::create("UI/Tutorial/mask.png");
        const Size size{mapLayer->cellSize, mapLayer->cellSize};
        window->setSize(size);
        window->setAnchor({0, 0});
        // The window is anchored at its lower left corner, so half a cell is taken off to centre
        // it on the piece: with cells of 80, a piece at 200, 200 gets its corner at 160, 160.
        window->setPosition(dim->toLocal(piece.worldPosition()) - Vec2(size.width / 2, size.height / 2));
        stencil->addChild(window);
    }

    Label* hint = Label::create(UINameUtil::sharedUINameUtil()->getUIName("pet4.use"),
                                "UI/Export/json/res/text_font.fnt");
    hint->setPosition({screen.width / 2, screen.height * 0.15f});
    hint->setTag(kBirdLabelTag);
    addChild(hint, kBirdLabelZ, kBirdLabelName);
}

// Goes on only once two pieces are chosen. It then sends each bird to its piece and books
// PetBirdStep3 for when both have arrived.
void qova_GameLayer::PetBirdStep2() {
    if (isDemoOpen(*this)) return;
    const std::vector<int> chosen = user().getbirdSelectedObjPos();
    if (Node* hint = propPanel ? propPanel->findChild(kBoosterHintTag) : nullptr)
        hint->removeChild(kBirdLabelTag);
    if (chosen.size() < 2) return;

    // An index counts the cells row by row: with 9 columns, 20 is row 2, column 2, both counted
    // from 0.
    const auto pieceAt = [this](int index) {
        return mapLayer->objMatrix[{index / mapLayer->cols, index % mapLayer->cols}];
    };
    float wait = 0;
    for (int i = 0; i < 2; ++i) {
        Node* flier = findChild(kFirstBirdTag + i);
        qova_GameObj* piece = pieceAt(chosen[i]);
        if (!flier || !piece) continue;
        if (i == 1) mapLayer->gridMatrix[piece->place()]->gridSelected(true);
        const Vec2 perch = toLocal(piece->worldPosition()) + kBirdPerch;
        const float time = glm::distance(flier->position(), perch) / kBirdSpeed;
        // The longer flight sets the wait. For distances of 200 and 600 at a speed of 400 the
        // birds need 0.5 and 1.5 seconds, and the swap follows after 1.7.
        wait = std::max(wait, time);
        flier->run(i == 0 ? moveTo(time, perch) : sequence(moveTo(time, perch), delay(0.2f)), kBirdFlightTag);
    }
    // Set before the wait begins, so that the skill can no longer be cancelled, nor the demo
    // opened, between the choice and the swap.
    user().setBirdStep3(true);
    run(sequence(delay(wait + 0.2f), call([this] { PetBirdStep3(); })));
}

void qova_GameLayer::PetBirdStep3() {
    if (isDemoOpen(*this)) return;
    removeChild(kAimingDimTag);
    // This is a copy, so clearing the stored choice on the next line does not empty it.
    const std::vector<int> chosen = user().getbirdSelectedObjPos();
    user().setbirdSelectedObjPos({});
    const auto placeOf = [this](int index) { return Place{index / mapLayer->cols, index % mapLayer->cols}; };
    // The size is checked before either index is used. Should the choice be short or a cell have
    // become empty, both the swap and the birds' last flight are skipped.
    qova_GameObj* first = chosen.size() == 2 ? mapLayer->objMatrix[placeOf(chosen[0])] : nullptr;
    qova_GameObj* second = chosen.size() == 2 ? mapLayer->objMatrix[placeOf(chosen[1])] : nullptr;
    if (first && second) {
        // Held, so that neither leaves the board while the other takes its place.
        const RefPtr<qova_GameObj> a(first), b(second);
        a->setZ(a->z() + kRaisedZ);
        b->setZ(b->z() + kRaisedZ);
        // Positions and places are all read before anything is changed, as each piece needs the
        // other's old values.
        const Vec2 toB = b->position(), toA = a->position();
        const float time = glm::distance(toA, toB) / kBirdSpeed;
        playSound("cswap");
        const Place placeA = a->place(), placeB = b->place();
        // The board and the pieces both record who stands where, so the matrix and each piece's
        // own place have to change together.
        mapLayer->objMatrix.set(placeA, b.get());
        mapLayer->objMatrix.set(placeB, a.get());
        a->setPlace(placeB);
        b->setPlace(placeA);
        a->UnSelectMe();
        b->UnSelectMe();
        // Both pieces cover the same distance in the same time and so land together: 160 apart,
        // they take 0.4 seconds.
        a->run(moveTo(time, toB), actionTag::kMove);
        b->run(moveTo(time, toA), actionTag::kMove);
        for (int i = 0; i < 2; ++i) {
            Node* flier = findChild(kFirstBirdTag + i);
            if (!flier) continue;
            // The targets are in the map layer's coordinates but the birds are children of this
            // layer, so they are converted by way of the world. Each bird travels with the piece
            // it sat on, the first one to the second's old place.
            const Vec2 to = toLocal(mapLayer->toWorld(i == 0 ? toB : toA)) + kBirdPerch;
            // Ends whatever is left of the flight to the perch, so that two moves do not pull at
            // the same bird.
            flier->stopActions(kBirdFlightTag);
            flier->run(sequence(moveTo(time, to), delay(0.2f), removeSelf()));
        }
    }
    clearPropMask();
    birdSkillUsed(1);
}

// Ends the skill either way. With 0 it was cancelled: the chosen pieces are deselected, the birds
// are taken away and the pet keeps its progress. Otherwise the progress starts again from nothing,
// and the birds are left to finish the flight that PetBirdStep3 gave them.
void qova_GameLayer::birdSkillUsed(int used) {
    user().setpropBirdSelected(false);
    if (!used) {
        for (const int index : user().getbirdSelectedObjPos())
            if (qova_GameObj* piece = mapLayer->objMatrix[{index / mapLayer->cols, index % mapLayer->cols}])
                piece->UnSelectMe();
        // Emptied only after the loop, which needs the list to find the pieces to deselect.
        user().setbirdSelectedObjPos({});
        for (int i = 0; i < 2; ++i) removeChild(kFirstBirdTag + i);
    } else if (petProp) {
        petProp->resetProgress();
        petProp->armature()->play(petProp->pet().idleMovement);
    }
    // However the skill ends, the board is lit and takes touches again.
    for (qova_GameGrid& cell : mapLayer->gridMatrix) cell.gridSelected(false);
    removeChild(kAimingDimTag);
    removeChild(kBirdLabelName);
    notifications().post(note::kClearPropMask);
}

void qova_GameLayer::cancelBirdSkill() {
    // Once the birds are on their way to two chosen pieces, the close button has no effect.
    if (user().getBirdStep3()) return;
    removeChild(kAimingDimTag);
    birdSkillUsed(0);
}

void qova_GameLayer::helpBirdSkill() {
    if (!user().getBirdStep3()) petBirdGuide();
}

void qova_GameLayer::petBirdGuide() {
    if (isDemoOpen(*this) || !gameScene->getMapLayer()) return;
    user().setBirdHelpGuide(true);
    // On the screen before it sets up, so that its script finds its board where it will be seen.
    qova_GuideScene* demo = qova_GuideScene::create();
    // From here on isDemoOpen is true, and each of the bird's three steps returns early until the
    // demo is gone.
    addChild(demo, qova_GuideScene::kZ, qova_GuideScene::kTag);
    if (!demo->initGuideData(gameScene)) {
        // Without its level the demo would show this one's board; the bird goes on waiting instead.
        demo->removeFromParent();
        return;
    }
    // The scene's own update stops only after the demo has loaded, so a demo that fails leaves the
    // level running.
    gameScene->unscheduleUpdate();
    user().setHelpGuide(1);
}
