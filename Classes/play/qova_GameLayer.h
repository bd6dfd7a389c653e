// Everything of a level that is not the board: the counter, the score and its stars, the targets, the pause
// button, and the two ways in which a level ends.
//
// The end is found by polling, and every step of it waits until the board is still, so no level ends inside a
// cascade. A target counts a piece when it sets out, and shows it when it lands.
#pragma once

#include "Classes/board/qova_GameBoss.h"
#include "Classes/board/qova_GamePropObj.h"
#include "Classes/board/qova_MapLayer.h"
#include "Classes/data/qova_LevelData.h"
#include "engine/scene/Progress.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

class qova_GameLayer : public engine::Layer {
public:
    // What a move is worth on a level that is played against the clock.
    static constexpr int kSecondsPerMove = 5;
    // What the end-of-level bonus is made of.
    enum class BonusKind { Moves = 1, Time = 2 };

    // For the level that was read last. Null when the layout cannot be loaded.
    static qova_GameLayer* create(int level) { return engine::makeAndInit<qova_GameLayer>(level); }
    bool init(int level);
    void SetGameScene(qova_GameScene* scene) { gameScene = scene; }
    void SetMapLayer(qova_MapLayer* board);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    // The play screen has no use for the back key, or any other; the layer only listens.
    void onKeyReleased(engine::Key) override {}

    // The banner that shows the targets. Play starts when it has gone.
    void showTarget();
    TargetType getTargetType() const { return levelType.targetType; }
    // The icons in the top bar, of pieces or of cells.
    const std::vector<Collectable*>& targets() const { return targets_; }
    bool isTargetMet() const;
    std::vector<qova_GameObj*> GetTargetObjList() const;
    // Despite the name, false once the target for that kind of piece has all that it needs.
    bool ObjIsComplete(std::string_view key) const;

    // The board's reports.
    void GameMove();
    void GameLayerRemoveObj(const qova_GameObj& piece);
    void RemoveGrid(const qova_GameGrid& cell);
    void addTime();
    void addTimeAnim(engine::Vec2 start);
    void moveComb();
    void comb(int count);

    void CheckGameState();
    // Fires the specials that are left, takes a bow, and saves the win.
    void GameWin();
    // Offers more moves as soon as the board is still, unless the target turns out to be met.
    void GameLose();
    void continueGame(int moves);
    void endGame();
    void doClear() { stopAllActions(); }

    // While a dialog that the player opened over the level stands (the pause dialog, the booster shop), the
    // clock stands still and nothing ends the level; the board plays on. The level is held while any of them
    // holds it, and each lets go when it says so or when it leaves, whichever way it goes.
    void holdFor(engine::Node& dialog);
    void letGo(const engine::Node& dialog);
    bool isHeld() const;

    // A second way to pause, with its own switches and a way to quit. No widget is bound to it.
    void doPause();
    void doResume();
    void onPause(engine::CheckBox&, bool selected) { selected ? doPause() : doResume(); }
    void menuCallback();
    void onMenu(engine::Widget&, engine::TouchPhase phase);
    void onRetry(engine::Widget& button, engine::TouchPhase phase);
    void onSound(engine::CheckBox&, bool off);
    void onMusic(engine::CheckBox&, bool off);

    // The booster bar and the pet slot. Boosters go by 3000 and their number, the pet by its slot's tag.
    // The bar's slots hold these boosters, in order; the firecracker has none.
    static constexpr std::array<int, 3> kSlotBoosters{1, 3, 4};
    static constexpr int kBoosterCount = 4;
    static constexpr int kPetSlotTag = 3005;
    // The dim under a booster or a pet that has been picked, and under the bird while it waits for its
    // pieces.
    static constexpr int kAimingDimTag = 10012;
    // On the bar, the picked pet's light and then its picked look; and the sparks beside that.
    static constexpr int kPetLightTag = 3016;
    static constexpr int kPetEffectTag = 3017;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override { onTouchEnded(touch, false); }
    // With `atTouch`, the booster goes where the finger is rather than where its picture was held.
    void onTouchEnded(const engine::Touch& touch, bool atTouch);
    bool selectProp(engine::Vec2 point);
    void updatePropShowStatus(engine::Vec2 point, bool isPet);
    // Whether the point is a target that the picked booster or pet can take; lights the cells that it would
    // hit.
    bool preTriggerProp(engine::Vec2 point, bool onRelease = false);
    void clearPropMask();
    // The slot's picture lights up again as the finger leaves a booster.
    void brightenPropPicture();
    bool clickActiveOne(int booster) const;
    bool hasMaskLayer(int booster) const;
    bool isPetSelected() const;
    void playAnimationTwoOfSelected();
    // The counts and buy buttons of the bar.
    void updatePropStatus();
    // One slot of the bar as its stock stands, its badge reading `shownStock`.
    void showSlot(int booster, int shownStock);
    qova_GamePropObj* getDragItem() const { return dragItem.get(); }
    // Where a picked booster's picture is held from the finger.
    engine::Vec2 getPropSelectedPosOffset() const { return propSelectedPosOffset; }
    qova_GamePropObj* getPetProp() const { return petProp; }
    int selectedPropId = 0;

    // Pets: the picked pet's look in its slot, and the bird's three steps.
    // The bird's two birds, and the flight up from the slot or to their pieces that holds the board's
    // touches.
    static constexpr int kFirstBirdTag = 100001;
    static constexpr int kBirdFlightTag = 123;
    bool areBirdsFlying() const;
    void showPetAnimation();
    void PetBirdStep1();
    void PetBirdStep2();
    void PetBirdStep3();
    // Nonzero when the birds have swapped their pieces; zero when the skill was called off.
    void birdSkillUsed(int used);
    void cancelBirdSkill();
    // The bird's demonstration, from the help button beside the bird's close button.
    void helpBirdSkill();
    void petBirdGuide();

    LevelObjective levelType;
    int level = 0;
    int movesLeft = 0;
    int timeLeft = 0;
    int score = 0;
    int stars = 0;
    bool isLimitReached = false;
    bool isCompleted = false;

    // The boss of a boss level, null on the others.
    qova_GameBoss* boss = nullptr;
    bool isBossDead = false;

    // Where the counters and slots are, for the tutorials that point at them.
    void setTutorialRects();
    // A level that ends mid-tutorial leaves no step on the screen.
    void endTutorial();
    // A tutorial's played booster drag: the picked booster follows the point and aims as it goes; letting
    // go fires nothing.
    void touchMoveSimulate(engine::Vec2 point);
    void toucheEndSimulate(engine::Vec2 point);
    // The start of such a drag, which no tutorial asks for: it touches the bar only while a booster is held.
    void touchBeginSimulate(engine::Vec2 point);

    // Lands an intro's icon as the last one, taking the intro with it; play starts once the icon has settled.
    // Nothing lands them this way.
    void targetMove2(engine::Node& flyer, Collectable& icon);

private:
    template <class T = engine::Node>
    T& find(std::string_view name) const {
        return engine::widget<T>(*uiRoot, name);
    }
    bool isTimed() const { return levelType.mode == LevelMode::Time; }
    int allowanceLeft() const { return isTimed() ? timeLeft : movesLeft; }

    void InitTOP();
    void InitBottom();
    void addScoreRing();
    void addCounterStar();
    void gameStart();
    // The level that brings a booster shows how it is used, once.
    void startPropTutorial();
    void removeFingerIfExists();
    // A pet's charge is full while its tutorial is due. Nothing is shown for it here.
    void petTutorial() {}
    void sound_In();
    void playSwipeSoon();

    void InitTarget();
    void addIntroTargets(engine::Node& holder);
    void playReadyGo();
    void playTargetMusic();
    void onFrameEvent(engine::Armature&, const std::string& event);
    void flyIntroTargets();
    void targetMove(Collectable& icon);
    void takeIntroDown();
    void endIntro();
    // Play starts a little after the intro.
    void showTargetCallBack();
    Collectable* wantingTarget(std::string_view key) const;
    engine::ActionPtr flight(engine::Vec2 from, engine::Vec2 to, float scale, int lateness) const;
    void sendToTarget(Collectable& copy, const Collectable& original, Collectable& icon, int lateness);
    void moveCallback(Collectable& icon);
    void recoverToNormal();

    // A boss level.
    void InitBossTarget();
    void addIntroBoss(engine::Node& holder) const;
    void sendToBoss(const qova_GameObj& piece);
    void boosTargetCallback(int damage);
    void deathOver() {}
    // Some of what has been sent at the boss is still on its way.
    bool isBossBeingHit() const;
    void bossGloats();

    void setCounterLabel(int value);
    void setScoreLabel(int value);
    // The popup of a removed piece's score, and the score with its stars.
    void showScore(const qova_GameObj& piece);
    void addScore(int points, const qova_GameObj& piece);
    float ringPercent() const;
    void setScore();
    bool isStarLit(int number) const { return starMarks_[number - 1]->isSelected(); }
    // False when it was lit already.
    bool lightStar(int number);
    void earnStar(int number);
    void upWarning();
    // The clock counts the time that it is not held, so a pause neither takes a part of a second nor gives
    // one.
    void startClock();
    void stopClock();
    void runClock(float dt);
    void upTime();
    void pulseClock();
    void reachLimit();
    void purMovesAnim(int amount);
    void purMovesAnimCB();

    bool isMove() const;
    void watchForEnd();
    void Completed();
    void targetComplete();
    void ShowShock();
    // The specials made, which may be fewer than asked for.
    [[nodiscard]] int GameOverAddSkill(engine::Vec2 origin, int count, BonusKind kind);
    void gatherBonusCandidates();
    qova_GameObj* createShock();
    // The three steps of one bonus special, on the node that carries it.
    void Playamerover(engine::Node& carrier, const qova_GameObj& piece);
    void upConditionNum(engine::Node& carrier, int turn);
    void GameOverAddSkillMoveEnd(engine::Node& carrier, qova_GameObj& piece);
    void RemoveExistingSkill();
    bool fire(qova_GameObj& special);
    void playWinWave();
    void settleWin();
    void toWinlayer();

    // Boosters.
    engine::Node& slotPanel(int booster) const;
    bool slotCovers(int booster, engine::Vec2 point) const;
    bool petCovers(engine::Vec2 point) const;
    void addAimingDim(bool hidesPet);
    void openPropStore(int booster);
    bool aimBooster(const qova_GamePropObj& item, Place at, bool onRelease);
    bool aimPet(const qova_GamePropObj& item, Place at);
    void clearCurPropMask();
    static const GameProp& boosterRecord(int booster);

    // Purchases.
    void purchasePropSucceed(int booster);
    void playPurchaseAnim(int booster, int quantity);
    void purchaseAnimCallBack(engine::Node& pack);
    void cntLabelCallback(engine::Node& carrier, int booster);
    // While a bought pack is shown, the screen is dimmed and counts as a dialog.
    bool isPackDimmed = false;
    void purchaseSucc();
    void useGameProp3Step3();
    void useGameProp3Step2();

    void bindEvents();
    void PauseClick(engine::Widget&, engine::TouchPhase phase);
    void switchPause(bool paused);

    qova_GameScene* gameScene = nullptr;
    qova_MapLayer* mapLayer = nullptr;

    // All of these are below this layer.
    engine::Node* layout_ = nullptr;
    engine::Node* uiRoot = nullptr;
    engine::Node* blackLayer = nullptr;
    engine::Node* targetPanel = nullptr;
    engine::Text* counterLabel = nullptr;
    engine::Text* warningLabel_ = nullptr;  // takes the counter's place for the last four
    engine::Text* scoreLabel = nullptr;
    engine::Label* scoreTarget_ = nullptr;  // null unless the target is a score
    engine::ProgressRing* scoreRing = nullptr;
    std::array<engine::CheckBox*, 3> starMarks_{};
    engine::Armature* comboArmature = nullptr;
    engine::Armature* introArmature = nullptr;
    std::vector<Collectable*> targets_;

    // The shape of a flight to a target.
    float flyOffY = 0;
    float flyRight = 0;
    float flyLeft = 0;

    // Where on the ring, in percent, each star is earned.
    static constexpr std::array<float, 3> kStarPlaces{28, 52, 78};
    // The counter's sparkle, which the bonus plays.
    static constexpr int kCounterStarTag = 100;

    std::vector<engine::RefPtr<qova_GameObj>> bonusCandidates;
    BonusKind bonusKind = BonusKind::Moves;
    int bonusCount = 0;
    engine::Vec2 bonusOrigin;
    int shownMoves = 0;
    bool hasMoved = false;  // the clock starts with the first move
    double clockRun_ = 0;   // into the present second
    std::vector<engine::WeakPtr<engine::Node>> holders_;
    bool isWinning = false;
    bool loseDelayed = false;
    bool isOfferOpen_ = false;

    // Boosters.
    engine::Node* propPanel = nullptr;
    qova_GamePropObj* petProp = nullptr;
    engine::WeakPtr<qova_GamePropObj> dragItem;
    engine::Vec2 propSelectedPosOffset;
};
