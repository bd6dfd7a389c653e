// The base of a board's play modes. It holds what they share: what the removal of a piece does to its
// neighbours and its cell, the blasts of the specials, and the count of a cascade's matches.
//
// A blast removes nothing itself. It scores, orders and marks the pieces that it strikes; each then goes the
// usual way, and fires in its turn if it is a special.
#pragma once

#include "Classes/board/qova_GameObj.h"
#include "Classes/data/GamePropInfo.h"
#include "Classes/rules/Chain.h"

// The movements of "qova_Light_skill". The small ones belong to specials that came by lightning.
enum class BlastEffect {
    Diagonals = 1,
    Area = 2,
    Column = 3,
    Row = 4,
    Cross = 6,
    ThreeRows = 7,
    DiagonalsAndRow = 8,
    ThreeColumns = 10,
    DiagonalsAndColumn = 11,
    DoubleArea = 12,
    LargeArea = 13,
    SmallArea = 14,
    Star = 15,
    SmallDiagonals = 16,
};

// A streak of fireflies from one point to another, which leaves its parent when it has played.
engine::Node* createShootingStar(engine::Vec2 from, engine::Vec2 to);

class qova_RemoveLogic : public engine::Node {
public:
    // Null for a type that does not exist.
    static qova_RemoveLogic* create(RemoveType type, qova_MapLayer* board);

    virtual bool TouchBegan(const engine::Touch&) { return true; }
    virtual void TouchMoved(const engine::Touch&) {}
    virtual void TouchEnded(const engine::Touch&) {}
    virtual void startTipsTimer() {}
    virtual void closeTipsTimer() {}
    virtual void CheckStalemate() {}
    virtual void InitCheckMujuRemove() {}
    // The horizontal and the vertical run of matching pieces through a piece.
    virtual void getColChain(qova_GameObj*, Chain&) const {}
    virtual void getRowChain(qova_GameObj*, Chain&) const {}
    virtual void checkColorObj() {}
    virtual void checkColorObjMove() {}
    virtual void UseBossSkill() {}
    // A request is a value, which the swap mode keeps until the board is still.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void UseGameProp(GamePropInfo) {}
    virtual void UsePetProp(int /*pet*/) {}
    // The last move has something still to come, though nothing may be stirring now.
    virtual bool isMoveUnfinished() const { return false; }
    // Nothing was on its way or marked when the board last took its turn. In the frame after a line has gone
    // nothing is busy either, but its falls are still to come.
    virtual bool isStill() const { return true; }
    // Undoes whatever made the board lose the level, so that it can be played for that many more moves.
    virtual void revive(int /*moves*/) {}
    virtual bool canBeRevived() const { return true; }

    // The vertical one when they are equally long.
    Chain longestRunThrough(qova_GameObj& piece) const;
    // The first movable piece that covers the point.
    qova_GameObj* ObjOfPoint(engine::Vec2 point) const;
    engine::Vec2 PositionOfItem(int row, int col) const;
    static bool isCircleCollision(engine::Vec2 a, float radiusA, engine::Vec2 b, float radiusB);
    static bool isCanMove(const qova_GameObj* piece) { return !piece || piece->isCanMove(); }
    static bool isCanRemove(const qova_GameObj* piece) { return piece->GetOBJ().matchable; }

    // Null for no piece, and where there is no neighbour.
    qova_GameObj* neighbour(const qova_GameObj* piece, Place step) const;
    qova_GameObj* GetUpObj(const qova_GameObj* piece) const { return neighbour(piece, towards::kUp); }
    qova_GameObj* GetDownObj(const qova_GameObj* piece) const { return neighbour(piece, towards::kDown); }
    qova_GameObj* GetLeftObj(const qova_GameObj* piece) const { return neighbour(piece, towards::kLeft); }
    qova_GameObj* GetRightObj(const qova_GameObj* piece) const { return neighbour(piece, towards::kRight); }
    qova_GameObj* GetUpLeftObj(const qova_GameObj* piece) const { return neighbour(piece, towards::kUpLeft); }
    qova_GameObj* GetUpRighObj(const qova_GameObj* piece) const {
        return neighbour(piece, towards::kUpRight);
    }
    qova_GameObj* GetDownLeftObj(const qova_GameObj* piece) const {
        return neighbour(piece, towards::kDownLeft);
    }
    qova_GameObj* GetDownRighObj(const qova_GameObj* piece) const {
        return neighbour(piece, towards::kDownRight);
    }

    // Starts the removal, with a special to take the cell or none.
    void CheckObj(qova_GameObj* piece, SkillType handOn) { piece->RemoveObj(handOn); }
    // The side effects of a removal. False when an attachment took the hit and the piece stays.
    bool UseExplodeObj(qova_GameObj* piece);
    // Strikes a piece from that direction: a special fires at once, and a plain piece is marked.
    void CheckSkill(qova_GameObj* piece, SkillType direction);
    // The side effects alone, of a piece that stays.
    void Detonate(qova_GameObj* piece);
    // Takes a cell off the board, with nothing in its place.
    void RemoveGrid(BoardNode* cell);
    void dropFromSwap(const qova_GameObj& piece);

    void ExplodeObjH(int row, int col);
    void ExplodeObjV(int row, int col);
    void ExplodeObjHV(int row, int col);
    // Limited, it reaches two cells each way.
    void ExplodeObjX(int row, int col, bool limited);
    // A diamond: rows and columns together are at most `radius` away.
    void ExplodeObjO(int row, int col, int radius);
    // The colour bomb strikes its partner's colour. Without a partner it takes a piece beside it.
    void removeHomochromy(qova_GameObj* partner, qova_GameObj* bomb);
    void removeALL(qova_GameObj* first, qova_GameObj* second);

    void PlayAnimation(int row, int col, BlastEffect effect);
    void PlayZhadan(const qova_GameObj* piece);

    // Counts one match, and reports the count again.
    void ObjCombo();
    void PlayCombo();

    qova_MapLayer* mapLayer = nullptr;
    RemoveType removeType = RemoveType::Swap;
    int rows = 0;
    int cols = 0;
    // For each piece of a line of three, and what each further piece adds to that.
    int lineScore = 10;
    int lineScoreStep = 5;

    // The piece under the finger, and the one that it was dragged onto.
    engine::WeakPtr<qova_GameObj> swapFirst;
    engine::WeakPtr<qova_GameObj> swapSecond;

    bool isNewMove = false;      // the next match is a move's first
    bool isComboReplay = false;  // the count is to be reported again when the board comes to rest
    bool isMoveSettled = false;  // the board has come to rest since the last move, at `lastSettleTime`
    int comboCount = 0;
    int moveStreak = 1;  // moves made in quick succession
    std::int64_t lastSettleTime = 0;
    // Nothing falls meanwhile.
    bool isReshuffling = false;

protected:
    void bindTo(qova_MapLayer* board);
    // The square in which a finger counts as being on a piece that stands at `centre`.
    engine::Rect touchArea(const qova_GameObj& piece, engine::Vec2 centre) const;
    // Over the board's cells, and nowhere else.
    engine::Node& effectLayer() const;
    // There, until its movement ends.
    engine::Armature* playEffect(std::string_view armature, std::string_view movement, engine::Vec2 at);

private:
    void UseSkill(qova_GameObj* piece, SkillType direction);
    bool harmSurroundings(qova_GameObj* piece);
    void EffectNObj(const qova_GameObj* piece);
    void DisposeByEffectNObj(qova_GameObj* neighbour, int colour);
    bool EffectGrid(qova_GameObj* piece);

    void blastLine(Place origin, Place firstWay, SkillType along, SkillType across);
    void RemoveExplodeObjectO(Place origin, Place at);
    void removeAfter(float wait, qova_GameObj& piece, int tag = engine::kNoTag);
    void removeCallback(qova_GameObj& piece);

    qova_GameObj* partnerBeside(const qova_GameObj& bomb) const;
    void playshandian(qova_GameObj& target);
    void moveCallback(qova_GameObj& target);
    // Runs on the board, not on the mode, so that lightning in flight still lands when the level is halted.
    void afterwards(float wait, qova_GameObj& target, void (qova_RemoveLogic::*step)(qova_GameObj&));

    // Of the colour bomb that fired last. All lightning starts there.
    engine::Vec2 bombPosition{};
};
