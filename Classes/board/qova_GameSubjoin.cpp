/*
 * Shows the attachment on a cell, plays its movements and clears or refills the cell when it goes.
 * InitSubjoin() reads kind and transfer number from the identifier. RemoveSubjoin() starts the
 * last movement, and its frame event or its end calls handOn(), which acts once.
 */
#include "Classes/board/qova_GameSubjoin.h"

#include "Classes/app/Sound.h"
#include "Classes/app/UniqueIdentifier.h"
#include "Classes/board/qova_MapLayer.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kArmatureTag = 1;
constexpr int kArmatureZ = 2;

}  // namespace

qova_GameSubjoin* qova_GameSubjoin::create(int row, int col, std::string_view identifier) {
    auto* attachment = make<qova_GameSubjoin>();
    attachment->InitSubjoin(row, col, identifier);
    return attachment;
}

void qova_GameSubjoin::InitSubjoin(int row, int col, std::string_view identifier) {
    setPlace({row, col});
    const std::string key = UniqueIdentifier::GetSubjoinKeyByID(identifier);
    // An attachment with this key has a place but no armature, and play(), listenToFrames() and
    // RemoveSubjoin() then do nothing.
    if (key == "@") return;

    kind_ = qova_GameSubjoinData::SharedGameSubjoinData()->GetSubjoinByKey(key);
    kind_.transferNumber = toInt(UniqueIdentifier::GetSubjoinTransferByID(identifier));
    armature_ = Armature::create(kind_.numberedArmature());
    addChild(armature_, kArmatureZ, kArmatureTag);
    setSize(armature_->size());
    play(kind_.numberedPrefix(), "Static");
}

// Once it is being removed it plays nothing else: the board waits for that movement's event.
void qova_GameSubjoin::play(const std::string& prefix, std::string_view movement) {
    if (armature_ && !getIsRemoveing()) armature_->play(fmt::format("{}_{}", prefix, movement));
}

void qova_GameSubjoin::listenToFrames() {
    if (armature_) armature_->setFrameHandler({this, &qova_GameSubjoin::onFrameEvent});
}

void qova_GameSubjoin::RemoveSubjoin() {
    if (getIsRemoveing() || !armature_) return;
    setZ(boardZ::kLeavingAttachment);
    // Has to run before the removing flag is set, because play() refuses afterwards.
    play(kind_.numberedPrefix(), "Remove");
    setIsRemoveing(true);
    listenToFrames();
    armature_->setMovementHandler({this, [this](auto&&...) {
                                       // A fallback for a movement without a frame event; if the
                                       // event came, handOn() returns at once.
                                       handOn();
                                       removeFromParent();
                                   }});
    playSound(kind_.removeSound);
}

void qova_GameSubjoin::Jump() {
    play(kind_.movementPrefix, "Jump");
    playSound("maoqiu2");
    listenToFrames();
}

void qova_GameSubjoin::playArmature(std::string_view movement) {
    if (movement == "Collision") {
        play(kind_.numberedPrefix(), movement);
        listenToFrames();
    } else {
        play(kind_.movementPrefix, movement);
    }
    if (movement == "Antimissile") playSound("string");
}

void qova_GameSubjoin::onFrameEvent(Armature&, const std::string& event) {
    if (event == "next") {
        play(kind_.numberedPrefix(), "Static");
    } else {
        // Any event but "next" gives the cell up, even during a jump or collision, so a new event
        // name in those movements would remove the attachment.
        handOn();
    }
}

void qova_GameSubjoin::handOn() {
    if (std::exchange(handedOn_, true)) return;
    // Without a follow-up the cell is free at once, while the picture stays until its movement
    // ends. With one, the picture leaves now and the next stage takes its place.
    if (kind_.followUp.empty()) {
        mapLayer->subjoinMatrix.set(place(), nullptr);
        logDebug("moaqiushuliang");
        return;
    }
    removeFromParent();
    mapLayer->addAttachment(place(), UniqueIdentifier::GenerateSubjoinUID(kind_.followUp, "0", "0"),
                            boardZ::kReplacedAttachment);
}
