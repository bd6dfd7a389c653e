/*
 * Plays a short demo in front of a level, in which the player picks two pieces and two birds trade
 * them. initGuideData puts the demo's level into the shared reader, moves the real board aside and
 * starts a script; the picks then arrive through UserData with each kPetBirdStep2 note. After the
 * second, control passes by timers to PetBirdStep3, endGuide and its closing script, onClose and
 * ReClose. Level data, picks and tutorial manager are shared with the rest of the game, so onExit
 * hands them back whichever way the demo ends.
 */
#include "Classes/tutorial/qova_GuideScene.h"

#include "Classes/app/Notes.h"
#include "Classes/app/Sound.h"
#include "Classes/board/qova_MapLayer.h"
#include "Classes/data/UserData.h"
#include "Classes/economy/qova_PetData.h"
#include "Classes/play/qova_GameScene.h"
#include "Classes/tutorial/qova_TutorialManager.h"
#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/core/Director.h"
#include "engine/core/Notifications.h"

using namespace engine;

namespace {

constexpr int kBird = 1004;
constexpr float kBirdScale = 0.6f;
constexpr int kBirdZ = 200;
constexpr int kBirdFlightTag = 123;
constexpr Vec2 kBirdPerch{30, -10};
// Birds and pieces fly this many points a second.
constexpr float kSpeed = 300;
constexpr float kBirdRest = 0.2f;
constexpr float kPauseBeforeClosing = 0.5f;
constexpr float kCloseDelay = 0.1f;
constexpr int kRaisedZ = 100;
constexpr int kBoardZ = 10;
constexpr int kMaskHostZ = 20;

qova_TutorialManager& tutorial() {
    return *qova_TutorialManager::getInstance();
}

}  // namespace

Scene* qova_GuideScene::scene() {
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

bool qova_GuideScene::init() {
    // Picks left over from earlier would be counted as the player's first ones.
    user().setbirdHelpSelectedObjPos({});
    observe(note::kPetBirdStep2, &qova_GuideScene::PetBirdStep2);
    isPicking_ = true;
    handleTouches(Swallow::Yes);
    return true;
}

bool qova_GuideScene::initGuideData(qova_GameScene* scene) {
    qova_LevelData& reader = *qova_LevelData::getInstance();
    // The content is copied before InitLveleData replaces it in the shared reader. It goes into
    // levelData_ only after that succeeds, because a filled levelData_ is what makes giveBackLevel
    // restore.
    LevelContent level = reader.content();
    if (!reader.InitLveleData(kLevel)) return false;
    levelData_ = std::move(level);
    level_ = user().GetSelectLevel();

    gameScene = scene;
    qova_MapLayer* levelBoard = scene->getMapLayer();
    boardHome_ = levelBoard->position();
    // One screen width to the right: on a screen 720 wide, a board at x = 0 waits at 720 until
    // giveBackLevel returns it.
    levelBoard->setPosition(boardHome_ + Vec2(director().visibleSize().width, 0));
    addChild(createPlayBackground());
    // Within this class only wakeLevel turns touches on again, so a demo has to close through
    // ReClose or closeAtOnce.
    scene->setTouchEnabled(false);

    mapLayer = qova_MapLayer::create(kLevel, nullptr);
    mapLayer->boardBg->setOpacity(kOpaque);
    addChild(mapLayer, kBoardZ);
    // A fully transparent layer, above the board (10) and below the birds (200), that maskHost
    // hands out.
    maskHost_ = ColourLayer::create(kBlack, 0);
    addChild(maskHost_, kMaskHostZ);
    PetBirdStep1();
    scheduleUpdate();

    // Without its script the demo still takes the two picks, unguided.
    qova_TutorialManager& guide = tutorial();
    guide.setqova_MapLayer(mapLayer);
    guide.setguideScene(this);
    guide.InitTutorialData(kLevel, qova_TutorialManager::kGuideHost);
    guide.startTutorial();
    return true;
}

float qova_GuideScene::getMapWidth() const {
    return mapLayer ? static_cast<float>(mapLayer->cols) : 0;
}

Node* qova_GuideScene::maskHost() const {
    return maskHost_;
}

qova_MapLayer* qova_GuideScene::board() const {
    return mapLayer;
}

void qova_GuideScene::onEnter() {
    Layer::onEnter();
}

void qova_GuideScene::onExit() {
    // However the demo goes, it takes nothing of its own along into the level.
    releaseTutorial();
    giveBackLevel();
    user().setHelpGuide(0);
    user().setBirdHelpGuide(false);
    user().setbirdHelpSelectedObjPos({});
    notifications().stopObserving(*this, note::kPetBirdStep2);
    Layer::onExit();
}

void qova_GuideScene::update(float dt) {
    if (mapLayer) mapLayer->update(dt);
}

// Once the demo is closing, no new touch is taken, but moves and ends still pass, so a touch that
// began earlier can finish.
bool qova_GuideScene::onTouchBegan(const Touch& touch) {
    return mapLayer && !isClosing_ && mapLayer->onTouchBegan(touch);
}

void qova_GuideScene::onTouchMoved(const Touch& touch) {
    if (mapLayer) mapLayer->onTouchMoved(touch);
}

void qova_GuideScene::onTouchEnded(const Touch& touch) {
    if (mapLayer) mapLayer->onTouchEnded(touch);
}

void qova_GuideScene::PetBirdStep1() {
    const PetSkillData& bird = qova_PetData::SharedPetData()->getPetSkillDataByIndex(kBird);
    const Size screen = director().visibleSize();
    for (int i = 0; i < 2; ++i) {
        Armature* flier = Armature::create(bird.armatureName);
        flier->setScale(kBirdScale);
        flier->setPosition({screen.width - 200 - 100.0f * i, screen.height - 200});
        // The tag ties a bird to the order of the picks: the first bird serves the first pick, the
        // next one the second.
        addChild(flier, kBirdZ, kFirstBirdTag + i);
        flier->play("bird_Fly");
    }
}

// Cells are numbered along the rows: with 9 columns, 20 is row 2, column 2. The range test also
// covers a board without columns, where the product is 0 and the division is never reached.
// Callers must expect null.
qova_GameObj* qova_GuideScene::pieceAt(int index) const {
    if (!mapLayer || index < 0 || index >= mapLayer->rows * mapLayer->cols) return nullptr;
    return mapLayer->objMatrix[{index / mapLayer->cols, index % mapLayer->cols}];
}

void qova_GuideScene::PetBirdStep2() {
    if (!isPicking_) return;
    const std::vector<int> picks = user().getbirdHelpSelectedObjPos();
    if (picks.size() != 1 && picks.size() != 2) return;
    // The number of picks so far tells which pick is new: one gives 0, two give 1.
    const int number = static_cast<int>(picks.size()) - 1;
    qova_GameObj* piece = pieceAt(picks[number]);
    float flight = 0;
    if (Node* flier = findChild(kFirstBirdTag + number); flier && piece) {
        const Vec2 perch = toLocal(piece->worldPosition()) + kBirdPerch;
        // A perch 450 points away takes 1.5 seconds. If the bird or the piece is missing, the
        // flight stays 0 and the demo goes on.
        flight = glm::distance(flier->position(), perch) / kSpeed;
        flier->run(number == 0 ? moveTo(flight, perch) : sequence(moveTo(flight, perch), delay(kBirdRest)),
                   kBirdFlightTag);
    }
    if (number == 0) return;
    // The swap waits for the second bird, but not for a bird that is not there.
    isPicking_ = false;
    // Later notes no longer count, so the swap is scheduled once.
    notifications().stopObserving(*this, note::kPetBirdStep2);
    run(sequence(delay(flight + kBirdRest), call([this] { PetBirdStep3(); })));
}

// Trades the two picked pieces and flies the birds along with them. If a piece is missing or both
// picks are the same one, the trade is skipped with a time of 0 and the demo still moves on to
// endGuide.
void qova_GuideScene::PetBirdStep3() {
    const std::vector<int> picks = user().getbirdHelpSelectedObjPos();
    user().setbirdHelpSelectedObjPos({});
    const RefPtr<qova_GameObj> a = picks.size() == 2 ? pieceAt(picks[0]) : nullptr;
    const RefPtr<qova_GameObj> b = picks.size() == 2 ? pieceAt(picks[1]) : nullptr;
    float time = 0;
    if (a && b && a != b) {
        a->setZ(a->z() + kRaisedZ);
        b->setZ(b->z() + kRaisedZ);
        // Both places are read before the trade, as each piece flies to where the other stood.
        const Vec2 toB = b->position(), toA = a->position();
        time = glm::distance(toA, toB) / kSpeed;
        playSound("cswap");
        mapLayer->tradePieces(*a, *b);
        a->UnSelectMe();
        b->UnSelectMe();
        // The loop visits both pieces, so both cells lose their mark whichever piece holds which
        // cell by now.
        for (const qova_GameObj* piece : {a.get(), b.get()})
            mapLayer->gridMatrix[piece->place()]->gridSelected(false);
        a->run(moveTo(time, toB), actionTag::kMove);
        b->run(moveTo(time, toA), actionTag::kMove);
        for (int i = 0; i < 2; ++i) {
            Node* flier = findChild(kFirstBirdTag + i);
            if (!flier) continue;
            // The flight to the perch is stopped first, or two moves would pull at the same bird.
            flier->stopActions(kBirdFlightTag);
            flier->run(sequence(moveTo(time, toLocal(mapLayer->toWorld(i == 0 ? toB : toA))),
                                delay(kBirdRest), removeSelf()));
        }
    }
    // A trade over 300 points takes 1 second, so the closing script starts after 1.5.
    scheduleOnce(&qova_GuideScene::endGuide, time + kPauseBeforeClosing);
}

void qova_GuideScene::endGuide() {
    qova_TutorialManager& guide = tutorial();
    // What is left of the first script, if it outlasted the picks, makes way for the closing one.
    if (!guide.isTutorialEnd() && guide.getguideScene() == this) {
        guide.abandonTutorial();
        if (gameScene) guide.setgameScene(gameScene.get());
    }
    // Registered before the start, since a script whose every step is refused ends at once.
    guide.setEndTutorialCallBack({this, &qova_GuideScene::onClose});
    guide.InitTutorialData(kClosingScript, qova_TutorialManager::kGuideHost);
    guide.setqova_MapLayer(mapLayer);
    guide.setguideScene(this);
    if (!guide.getIsTutorial()) {
        // No closing script: the demo closes by itself.
        guide.setEndTutorialCallBack(nullptr);
        // The callback is taken off first, so that the end of some later tutorial does not call
        // this scene.
        return onClose();
    }
    guide.startTutorial();
}

// Only the first call counts. It can come from within startTutorial, while endGuide is still
// running, so the scene just hides here and leaves its removal to ReClose a moment later.
void qova_GuideScene::onClose() {
    if (std::exchange(isClosing_, true)) return;
    setVisible(false);
    unscheduleUpdate();
    giveBackLevel();
    scheduleOnce(&qova_GuideScene::ReClose, kCloseDelay);
}

void qova_GuideScene::ReClose() {
    wakeLevel();
    removeFromParent();
}

void qova_GuideScene::closeAtOnce() {
    // Set before the tutorial is released, so that an onClose arriving meanwhile does nothing.
    isClosing_ = true;
    releaseTutorial();
    giveBackLevel();
    wakeLevel();
    // Removal comes last, because the scene may not outlive it.
    removeFromParent();
}

void qova_GuideScene::giveBackLevel() {
    if (!levelData_) return;
    // The exchange empties levelData_, so a second call, such as onExit after onClose, stops at
    // the test above. Otherwise it would put old content over whatever level was loaded since.
    qova_LevelData::getInstance()->restore(*std::exchange(levelData_, std::nullopt));
    // The demo's board set the help that a level gives after losses to its own.
    user().SetAddProbability(user().getLevelLoseTimes(level_));
    if (qova_GameScene* scene = gameScene.get(); scene && scene->getMapLayer())
        scene->getMapLayer()->setPosition(boardHome_);
}

void qova_GuideScene::wakeLevel() {
    qova_GameScene* scene = gameScene.get();
    if (!scene) return;
    scene->setTouchEnabled(true);
    scene->scheduleUpdate();
}

// Lets go of the manager only where it is working for this demo: its host must be the guide, and
// its scene or its board must be this one's. A tutorial that belongs to someone else is left
// alone.
void qova_GuideScene::releaseTutorial() {
    qova_TutorialManager& guide = tutorial();
    if (guide.getHost() != qova_TutorialManager::kGuideHost) return;
    if (guide.getguideScene() != this && (!mapLayer || guide.getqova_MapLayer() != mapLayer)) return;
    if (!guide.isTutorialEnd()) {
        // Its steps go with it; the level's own scene stays the manager's play host.
        guide.abandonTutorial();
        if (gameScene) guide.setgameScene(gameScene.get());
        return;
    }
    // A finished tutorial has no steps to drop, but the manager must not keep pointing at a scene
    // and a board that are going away.
    guide.setguideScene(nullptr);
    guide.setqova_MapLayer(nullptr);
}
