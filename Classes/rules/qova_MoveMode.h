// The way the game is played: a piece is dragged onto its neighbour, and the swap stands if it makes a line
// or joins two specials. In each frame in which the board is still, this takes the lines, lets the obstacles
// have their turn, and makes sure that there is a move left.
#pragma once

#include "Classes/rules/qova_RemoveLogic.h"

class qova_GameBoss;
class qova_GameGrid;

class qova_MoveMode : public qova_RemoveLogic {
public:
    static qova_MoveMode* create(qova_MapLayer* board);
    bool Init(qova_MapLayer* board);

    void update(float dt) override;
    bool TouchBegan(const engine::Touch& touch) override;
    void TouchMoved(const engine::Touch& touch) override;
    void TouchEnded(const engine::Touch& touch) override;
    // With `nudge`, a wall that is in the way shows itself.
    bool checkSwapObj(qova_GameObj* first, qova_GameObj* second, bool nudge);

    // Each appends the nearer side first, nearest first, then the piece, then the far side.
    void getColChain(qova_GameObj* piece, Chain& run) const override;
    void getRowChain(qova_GameObj* piece, Chain& run) const override;
    // Starts the removal of every marked piece that is not held back.
    void removeObj();

    void CheckStalemate() override;
    // True when there is a move, or the board is too busy to tell.
    bool CheckGameStalemate() const;
    void startTipsTimer() override;
    void closeTipsTimer() override;

    void InitCheckMujuRemove() override;
    void checkColorObj() override;
    void checkColorObjMove() override;
    bool isMoveUnfinished() const override;
    bool canBeRevived() const override;
    void revive(int moves) override;

    // Boosters. A request that finds the board busy waits for the first still frame, since the booster has
    // been paid for.
    void UseGameProp(GamePropInfo request) override;
    // At once when nothing on the board is on its way, marked or going; otherwise on the first frame that is
    // so, after whatever waited before it. For boosters and pet skills, whose price has been paid.
    void whenStill(std::function<void()> request);
    // Restarts the move hint.
    void openTipsTimer();
    // The pieces inside the bottle, between its two steps. They keep their cells meanwhile, and nothing else
    // takes them: the board's turn waits for the pour, and the bottle for a deal that has begun.
    std::vector<engine::RefPtr<qova_GameObj>> shuffleList;

    // A boss's attack, when its countdown is due.
    void UseBossSkill() override;
    // A plain piece that no attack has taken yet, at random; null when there is none.
    qova_GameObj* RandomObj() const;
    // Pet skills: each marks what it strikes, and the still board takes it from there.
    void UsePetProp(int pet) override;
    // Pieces, then cells, of the level's targets, at most `count`, in board order.
    std::vector<qova_GameObj*> getTargetObjRandom(int count) const;
    std::vector<qova_GameGrid*> getTargetGridRandom(int count) const;
    void PetBirdStep1();
    void birdSkillUsed(bool used);

private:
    // Boosters.
    void readFlightShape();
    // A request waits while pieces are on their way, marked or going, and while the board is being dealt.
    bool isReadyForRequests() const;
    void takeWaitingRequests();
    bool holdsBottle() const { return !shuffleList.empty(); }
    void applyGameProp(const GamePropInfo& request);
    void UseGameProp1(const GamePropInfo& request);
    void UseGameProp2(const GamePropInfo& request);
    void UseGameProp3(const GamePropInfo& request);
    void UseGameProp4(const GamePropInfo& request);
    void UseGamePropStep2();
    void UseGamePropStep3();
    void Prop3NextStep();
    void shakeAndStrike(qova_GameObj& piece);
    static void playStrikeAnimation(qova_GameObj& piece);
    bool fitsTheBottle(const qova_GameObj* piece) const;
    engine::ActionPtr flight(engine::Vec2 from, engine::Vec2 to, const qova_GameObj& piece) const;

    // A boss's attack.
    qova_GameBoss* boss() const;
    void holdTouches(bool held);
    void shakeScene();
    void UseBossSkill1();
    void UseBossSkill2();
    void UseBossSkill3();
    void UseBossSkill4();
    // False when there is no piece to throw at.
    bool throwAt(const char* picture, float drop, bool withSound,
                 void (qova_MoveMode::*land)(engine::Node&, const engine::WeakPtr<qova_GameObj>&));
    qova_GameObj* replace(qova_GameObj& old, std::string_view key);
    qova_GameObj* landThrow(engine::Node& projectile, const engine::WeakPtr<qova_GameObj>& target,
                            std::string_view key, std::string_view movement, std::string_view sound);
    void Q1Callback(engine::Node& projectile, const engine::WeakPtr<qova_GameObj>& target);
    void Q2Callback(engine::Node& projectile, const engine::WeakPtr<qova_GameObj>& target);
    void Skill3Callback(engine::Node& projectile, const engine::WeakPtr<qova_GameObj>& target);

    void takeStillTurn();
    void takeTutorialTurn();
    void noteRest();
    void chooseForBird(qova_GameObj& piece);
    void PetBirdStep2();
    void swapObj();
    void bump(qova_GameObj& piece, const qova_GameObj& obstacle);
    void swapBack(qova_GameObj& first, qova_GameObj& second, float time);
    void swapFailCallBack(engine::Node* piece);
    void countMove();
    static void glideHome(qova_GameObj& piece, float time);

    void appendRun(qova_GameObj* piece, Place backwards, Chain& run) const;
    // The vertical run through the piece, with the first horizontal line that crosses it.
    void getColAndRowChain(qova_GameObj* piece, Chain& cross, qova_GameObj*& crossing) const;
    Chain groupOf(const Chain& line) const;
    void CheckAndRemoveChain();
    // False when the rest of the board has to wait for a later frame.
    bool takeLineThrough(qova_GameObj& piece);
    void CreateSkill(const Chain& line);
    void createCrossingSkill(qova_GameObj& crossing);
    void createStraightSkill(const Chain& line);
    void DisposeFunction(const qova_GameObj& piece, const Chain& group);
    static void markRemove(qova_GameObj* piece, int index);
    void releaseForgottenMarks();

    bool swapSkill(qova_GameObj& first, qova_GameObj& second);
    void swapSkillEnd(qova_GameObj& first, qova_GameObj& second);
    void fireTwice(qova_GameObj& kept, qova_GameObj& spent);
    void OOCallback(const engine::WeakPtr<qova_GameObj>& kept);

    std::vector<qova_GameObj*> shuffleablePieces() const;
    // From the moment the pieces start to shrink until they have been dealt.
    bool isDealing() const { return !reshufflePool.empty(); }
    void UpStalemate();
    void StalemateMove();
    void dealAnew();
    void StalemateMoveEnd();
    void giveUp();
    std::optional<std::array<qova_GameObj*, 2>> plainPair() const;
    void tipsTimer();
    void autoTips();
    void playTipsAnim(const std::array<qova_GameObj*, 3>& pieces);

    void GameMove();
    void retryGameMove();
    // False when a countdown has run out.
    bool upDeathclockNum();
    bool topUp(const ColorObj& range);
    void letEscape(qova_GameObj& climber);
    void danceOver(qova_GameObj& climber);
    void checkRandomMove();
    void checkSubjoinMao();
    qova_GameObj* mealOf(const qova_GameObj& collector) const;
    void checkMujuRemove();
    void checkSubjoin();

    // A piece was still on its way or marked at this frame's start.
    bool isBusy = true;
    bool isInputAllowed = false;
    // A finger is on a piece, so the swap pair outlives the line scan.
    bool isTouching = false;
    bool isMoveEndPending = false;
    int waitingMoveEnds_ = 0;

    // The pieces that have shrunk away to be dealt anew.
    std::vector<engine::RefPtr<qova_GameObj>> reshufflePool;
    bool hasGivenUp_ = false;

    // Boosters.
    std::vector<std::function<void()>> waitingRequests_;
    float flyOffY = 0;
    float flyRight = 0;
    float flyLeft = 0;

    // Pet skills.
    void UsePetPropA();
    void UsePetPropB();
    void UsePetPropC();
    void UsePetPropD();
    void applyPetProp(int pet);
    void strikeForPet(qova_GameObj& piece, int removeIndex, bool highlighted);
};
