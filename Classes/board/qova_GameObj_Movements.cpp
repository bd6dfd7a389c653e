/*
 * Runs a piece's movements on its armature, naming them from its kind's prefix and a suffix such
 * as "Static". The methods go through play(), or through playThenRest() when the piece should
 * settle into "Static" afterwards. The removing state holds the ordinary movements back early,
 * while showsRemoval_ blocks play() itself once the removal movement has begun.
 */
#include "Classes/board/qova_GameObj.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kStrikeZ = 10001;

// What a piece wears does not squash with it, so it bounces instead.
void bounce(Node* worn, float rest) {
    if (!worn) return;
    // With a rest of 3 the label snaps to 8, sinks to 3, rises to 5 and settles at 3, in 25/60 s.
    worn->run(sequence(moveTo(0, {0, rest + 5}), moveTo(1 / 6.0f, {0, rest}),
                       moveTo(7 / 60.0f, {0, rest + 2}), moveTo(8 / 60.0f, {0, rest})));
}

bool ignoresNamedMovements(const OBJ& kind) {
    constexpr std::string_view kKeys[] = {"G", "G1", "G2", "G3", "G4", "G5", "G6", kColourBombKey};
    return std::ranges::find(kKeys, kind.key) != std::end(kKeys);
}

}  // namespace

void qova_GameObj::play(std::string_view movement) {
    // The callers' removing checks do not replace this one: handOnCell() clears that state while
    // the removal movement may still be running, but showsRemoval_ stays set.
    if (showsRemoval_ || !objArmature) return;
    objArmature->setMovementHandler(nullptr);
    objArmature->play(fmt::format("{}_{}", kind_.movementPrefix, movement));
}

void qova_GameObj::playThenRest(std::string_view movement) {
    if (showsRemoval_ || !objArmature) return;
    play(movement);
    // Must follow play(), which clears the handler; set earlier, it would be lost and the piece
    // would not return to "Static".
    objArmature->setMovementHandler({this, &qova_GameObj::MoveUpCallback});
}

void qova_GameObj::MoveUpCallback() {
    objArmature->setMovementHandler(nullptr);
    if (!getIsRemoveing()) play("Static");
}

void qova_GameObj::SelectMe() {
    isSelect_ = true;
    if (!getIsRemoveing()) play("SelectMe");
}

void qova_GameObj::UnSelectMe() {
    isSelect_ = false;
    if (!getIsRemoveing()) play("UnSelectMe");
}

void qova_GameObj::MoveDownAnimation() {
    isFalling_ = true;
    if (!getIsRemoveing() && !isColourBomb()) play("MoveDown");
}

void qova_GameObj::MoveDownEndAnimation() {
    isFalling_ = false;
    if (getIsRemoveing()) return;
    playThenRest("MoveEnd");
    bounce(skillArmature, 0);
    bounce(numLabel, 3);
}

void qova_GameObj::playMoveUp() {
    playThenRest("Up");
}

void qova_GameObj::playArmature(std::string_view name) {
    if (getIsRemoveing() || ignoresNamedMovements(kind_)) return;
    if (name != "Add" || kind_.removal == Removal::AddedLine) playThenRest(name);
}

void qova_GameObj::PlayRemoving() {
    if (isColourBomb()) play("Removing");
}

void qova_GameObj::RemoveByColor() {
    // Checked before play() does so, because the sparks are attached to the armature first.
    if (showsRemoval_ || !objArmature) return;
    Armature* sparks = Armature::create("qova_liuxing");
    sparks->play("qova_liuxing_Remove");
    sparks->setMovementHandler({sparks, &Node::removeFromParent});
    objArmature->addChild(sparks, kStrikeZ);
    play("Strike");
    if (skillArmature) skillArmature->play(strikeName);
}

void qova_GameObj::PlayJump() {
    logDebug("x = {}  y = {}", getRow(), getCol());
    objArmature->run(sequence(together(moveTo(0.12f, {0, 30}), scaleTo(0.1f, 1.0f)),
                              together(moveTo(0.08f, {0, 0}), scaleTo(0.15f, 1.0f))));
}
