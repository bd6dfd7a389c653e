/*
 * Wraps one armature that starts in the hero's idle movement and changes only when asked for a
 * different one.
 */
#include "Classes/board/qova_GameHero.h"

using namespace engine;

namespace {

constexpr int kArmatureTag = 1;

}  // namespace

qova_GameHero* qova_GameHero::create(const Hero& hero) {
    auto* node = make<qova_GameHero>();
    node->InitHero(hero);
    return node;
}

void qova_GameHero::InitHero(const Hero& hero) {
    hero_ = hero;
    armature_ = Armature::create(hero_.armatureName);
    addChild(armature_, 0, kArmatureTag);
    playAnim(hero_.idleMovement);
}

void qova_GameHero::playAnim(std::string_view movement) {
    // Both tests are needed: a movement of the same name that has ended is played again.
    if (armature_->isPlaying() && armature_->movement() == movement) return;
    armature_->play(movement);
    armature_->setFrameHandler({this, &qova_GameHero::onFrameEvent});
}

// A hero's movements carry no events that it acts on.
void qova_GameHero::onFrameEvent(Armature&, const std::string&) {}
