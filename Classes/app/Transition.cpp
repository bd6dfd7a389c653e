#include "Classes/app/Transition.h"

#include "engine/core/Director.h"
#include "engine/scene/Art.h"

using namespace engine;

namespace transition {
namespace {

constexpr int kClosingZ = 300;
constexpr int kOpeningZ = 500;
constexpr const char* kOpening = "qova_transform_out";

Armature* makeCover() {
    armatures().load("UI/MainUI/qova_transform/qova_transform.ExportJson");
    Armature* leaves = Armature::create("qova_transform");
    leaves->setPosition(director().visibleSize().centre());
    return leaves;
}

}  // namespace

void close(Node& host, Handler<> onCovered) {
    // A finger that is already on a button would get past the cover.
    director().input().reset();
    Armature* leaves = makeCover();
    host.addChild(leaves, kClosingZ);
    leaves->listenToTouches({.began = [](const Touch&) { return true; }, .swallows = true});
    leaves->play("qova_transform_in");

    const auto covered = [leaves, onCovered = std::move(onCovered)](auto&&...) {
        leaves->setFrameHandler(nullptr);
        leaves->setMovementHandler(nullptr);
        onCovered();
    };
    leaves->setFrameHandler(covered);
    // A cover that lacks its event must not leave the player stranded.
    leaves->setMovementHandler(covered);
}

void cover(Node& host) {
    Armature* leaves = makeCover();
    host.addChild(leaves, kOpeningZ, kOpeningTag);
    leaves->play(kOpening);
    leaves->pauseAt(0);
}

void open(Node& host, Handler<> onOpen) {
    // The old screen is gone, and the new one is built: what only the old one showed goes before the new one
    // is first drawn, so that the two never need room at once.
    forgetUnusedArt(KeptArt::Fonts);
    if (!host.findChild(kOpeningTag)) cover(host);
    auto* leaves = host.findChild<Armature>(kOpeningTag);
    leaves->play(kOpening);
    leaves->setMovementHandler([leaves, onOpen = std::move(onOpen)](auto&&...) {
        leaves->removeFromParent();
        // And the cover itself.
        forgetUnusedArt(KeptArt::Fonts);
        onOpen();
    });
}

}  // namespace transition
