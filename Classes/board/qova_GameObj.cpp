/*
 * Builds a piece from its identifier and manages its action badge, countdown and special overlay.
 * Setup runs in a fixed order: the kind, then its colour, then the armature, then whatever hangs
 * on that armature, and the special last. The piece works on its own copy of the kind record, so a
 * drawn colour stays with this piece. Plain pieces borrow their armature from the pool, while the
 * others have one made. Questions about the board are answered from the board's matrices at the
 * piece's place.
 */
#include "Classes/board/qova_GameObj.h"

#include "Classes/app/Sound.h"
#include "Classes/app/UniqueIdentifier.h"
#include "Classes/board/Draws.h"
#include "Classes/board/qova_MapLayer.h"
#include "Classes/data/UserData.h"

using namespace engine;

namespace {

constexpr int kArmatureTag = 1;
constexpr int kOverlayTag = 2;
constexpr int kActionTag = 3;
constexpr int kArmatureZ = 2;
constexpr int kActionZ = 2;
constexpr int kOverlayZ = 3;
constexpr int kCountdownZ = 22;

SkillType skillOfLetter(std::string_view letter) {
    using enum SkillType;
    // Any other letter gives None. The combined row and column type has no letter, so an
    // identifier cannot ask for it.
    return decode(letter, {{"H", Row}, {"V", Column}, {"C", ColourBomb}, {"O", Area}, {"X", Diagonals}},
                  None);
}

// Null for a type that wears no overlay.
const char* overlayOf(SkillType type) {
    switch (type) {
        case SkillType::Row: return "H";
        case SkillType::Column: return "V";
        case SkillType::RowAndColumn: return "HV";
        case SkillType::Area: return "O";
        case SkillType::Diagonals: return "X";
        default: return nullptr;
    }
}

}  // namespace

std::string pieceIdentifier(std::string_view key, int colour) {
    return UniqueIdentifier::GenerateUID(key, "@", std::to_string(colour), "@");
}

Label* createBoardNumber(int number) {
    return Label::createFromAtlas(std::to_string(number), "UI/GameUI/main_num_2.png", {42, 54}, '0');
}

qova_GameObj* qova_GameObj::create(int row, int col, std::string_view identifier, bool allowRandomAction) {
    auto* piece = make<qova_GameObj>();
    piece->InitObj(row, col, identifier, allowRandomAction);
    return piece;
}

void qova_GameObj::InitObj(int row, int col, std::string_view identifier, bool allowRandomAction) {
    setPlace({row, col});
    const std::string key = UniqueIdentifier::GetObjKeyByID(identifier);
    const bool isRandom = key == "@";
    kind_ = isRandom ? drawKind() : qova_GameObjData::SharedGameObjData()->GetOBJByKey(key);
    if (kind_.isColoured()) {
        const std::string colour = UniqueIdentifier::GetObjColorByID(identifier);
        kind_.colourNumber = colour == "0" ? drawColour() : toInt(colour);
        kind_.movementPrefix = kind_.movementPrefixFor(kind_.colourNumber);
    }
    // Needs the colour settled above, since it copies the colour number and movement prefix. The
    // countdown and a drawn action hang on the armature, so it must exist before them.
    addArmature();

    // A random piece ignores the action in its identifier and can only get one from the draw
    // below.
    const std::string action = isRandom ? "@" : UniqueIdentifier::GetObjActionByID(identifier);
    if (action == "B") addAction(action, "zhadan", *this);
    if (action == "T") addAction(action, "jiashi", *this);
    if (kind_.role == Role::Countdown) addCountdown();
    // Comes after the identifier's action, so a drawn badge replaces that one.
    if (const ObjAction* drawn = kind_.canCarryAction && allowRandomAction ? drawAction() : nullptr)
        addAction(drawn->key, drawn->armature, *objArmature);

    play(kind_.movementPrefix == kColourBombArmature ? "compose" : "Static");
    // Last, because the overlay needs the armature and its forming movement must not be cut off by
    // the one above.
    ChangeObjSkillType(skillOfLetter(UniqueIdentifier::GetObjSkillByID(identifier)));
}

const OBJ& qova_GameObj::plainKind() const {
    // A coloured kind stands for the plain kind of its colour. Without a match the piece's own
    // record is returned, which lives only as long as the piece.
    const OBJ* found = &kind_;
    if (!kind_.isColoured()) return *found;
    for (const OBJ* plain : plainKinds()) {
        if (plain->colour == kind_.colourNumber) found = plain;
    }
    return *found;
}

void qova_GameObj::addArmature() {
    objArmature = kind_.isPlainColour() ? PoolManage::SharedPoolManage()->GetMyArmatureByKey(kind_.key)
                                        : MyArmature::create(kind_.armature);
    // A recycled armature comes back from the pool hidden.
    objArmature->setVisible(true);
    objArmature->setColorIndex(kind_.colourNumber);
    objArmature->setKey(kind_.movementPrefix);
    objArmature->setIsUse(true);
    addChild(objArmature, kArmatureZ, kArmatureTag);
    setSize(objArmature->size());
}

void qova_GameObj::addAction(std::string_view key, std::string_view armature, Node& carrier) {
    // A piece has one action, and must not wear the badge of another.
    if (actionArmature) actionArmature->removeFromParent();
    actionArmature = Armature::create(armature);
    carrier.addChild(actionArmature, kActionZ, kActionTag);
    // Other keys only show their badge: the piece's action type stays as it was and no movement
    // starts.
    if (key != "B" && key != "T") return;
    action_ = key == "B" ? ActionType::Bomb : ActionType::TimeBonus;
    actionArmature->play(key == "B" ? "zhadan_Static" : "jiashi_Static");
}

void qova_GameObj::addCountdown() {
    countdown_ = drawCountdown(kind_);
    numLabel = createBoardNumber(countdown_);
    numLabel->setScale(0.4f);
    numLabel->setPosition({0, 3});
    objArmature->addChild(numLabel, kCountdownZ);
}

void qova_GameObj::setCountdown(int moves) {
    countdown_ = moves;
    // The stored count may be negative, but the label never shows less than 0. The label must
    // exist, so call this only for countdown pieces.
    numLabel->setText(std::to_string(std::max(moves, 0)));
}

bool qova_GameObj::upDeathclockNum() {
    // One that has run out has nothing more to count, however far below 1 it was drawn.
    if (numLabel && !hasRunOut()) setCountdown(countdown_ - 1);
    return !hasRunOut();
}

bool qova_GameObj::isOnBoard() const {
    // A piece that was taken off or replaced still knows its place, so the matrix has to point
    // back to this very piece.
    return mapLayer && mapLayer->objMatrix[place()] == this;
}

bool qova_GameObj::isCanMove() const {
    const qova_GameSubjoin* attachment = mapLayer->subjoinMatrix[place()];
    // An attachment can hold a movable piece, but cannot free one whose kind does not move.
    return kind_.movable && (!attachment || attachment->GetSubjoin().pieceCanMove);
}

void qova_GameObj::ChangeObjSkillType(SkillType type) {
    if (!kind_.canBeSpecial) return;
    skill_ = type;
    showSpecial();
    // Also clears the old overlay when the type is None, which then ends here without sound or
    // action.
    if (type == SkillType::None) return;

    const UserData& user = *UserData::sharedUserData();
    // A colour bomb skips the sound and the forming movement, but is still exempted and uses its
    // action.
    if (type != SkillType::ColourBomb) {
        if (user.isEffectSoundOn() && user.getPlaySkill()) playSound("skillform");
        playThenRest("Compose");
    }
    isExempt_ = true;
    UseAction();
}

void qova_GameObj::RemoveSkill() {
    if (isColourBomb()) return;
    skill_ = SkillType::None;
    dropOverlay();
}

void qova_GameObj::showSpecial() {
    // Dropped first, so a change of type never leaves two overlays on the piece.
    dropOverlay();
    const char* overlay = overlayOf(skill_);
    if (!overlay || showsRemoval_ || !objArmature) return;

    // Named after the plain kind, so a coloured piece wears the overlay of its colour.
    const std::string family = "qova_skillAnimation_" + plainKind().armature;
    skillArmature = Armature::create(family);
    skillArmature->play(fmt::format("{}_Compose_{}", family, overlay));
    objArmature->addChild(skillArmature, kOverlayZ, kOverlayTag);
    strikeName = fmt::format("{}_Strike_{}", family, overlay);
}

void qova_GameObj::dropOverlay() {
    // The member is cleared before the node is removed, so it never points to an overlay that may
    // be gone.
    if (skillArmature) std::exchange(skillArmature, nullptr)->removeFromParent();
}
