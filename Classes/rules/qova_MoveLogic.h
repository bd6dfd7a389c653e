// A board's gravity: straight falls, new pieces from the top, slides around obstacles, and transfers. It also
// moves the pieces that climb and hop.
//
// A piece is written into its new cell when its move starts, so every scan sees the board as it will be. One
// that is still on its way is never given a second move.
#pragma once

#include <optional>

#include "Classes/board/qova_GameObj.h"
#include "Classes/data/qova_GameSubjoinData.h"

class qova_GameSubjoin;

class qova_MoveLogic : public engine::Node {
public:
    static qova_MoveLogic* create(qova_MapLayer* board);
    bool Init(qova_MapLayer* board);

    // One pass of filling, unless something is being removed.
    void CheckMove();
    // Trades places with the next piece above it. False when there is none: the climber has reached the top.
    bool moveUp(qova_GameObj* climber);
    // Hops onto a plain neighbour, which is lost. False when it has none.
    bool moveRandom(qova_GameObj* hopper);

    bool isNullGrid(int row, int col) const;
    // The cell is open: neither it, its piece nor its attachment stops a fall.
    bool isCanMoveDown(int row, int col) const;
    static bool isMove(const qova_GameObj* piece) { return piece->isOnItsWay(); }

private:
    // A gap that no plain slide reaches is filled by a piece from beside it, at the speed of a fall.
    enum class Slide { Diagonal, NearGap };
    // The way up from an empty cell.
    struct Shaft {
        qova_GameObj* piece =
            nullptr;           // the one that it ends at; null at the top of the board or at an obstacle
        bool isClear = false;  // that piece, or a new one, can come down it
    };

    qova_GameObj* pieceAt(Place at) const;
    // Null where there is none.
    const Subjoin* attachmentAt(Place at) const;
    bool isOpen(Place at) const { return isCanMoveDown(at.row, at.col); }
    bool isVacant(Place at) const { return !pieceAt(at) && !isNullGrid(at.row, at.col); }
    bool isReceiving(Place at) const;
    bool refusesFromAbove(Place at) const;

    void fillVacancies();
    void fillVacanciesExisting();
    void fillVacanciesExistingByCol(int col);
    Shaft shaftAbove(Place vacancy) const;
    void refill(int col);
    // Starts `count` and a half cells above the top row.
    void createAndDropObjByPoint(int count, Place at);
    std::optional<std::string> countedKindFor(Place at) const;
    void drop(qova_GameObj& piece, float distance, int speed);
    void moveEnd(qova_GameObj& piece);

    void fillVacanciesByCol(int col);
    void slideFromEitherSide(Place vacancy, Slide slide);
    void slideInto(Place vacancy, Place towardsSource, Slide slide);
    void checkNearby();
    void fillVacanciesByNearby(int top, int col);
    bool canSlideFrom(Place at) const;

    bool isExit(Place at) const;
    template <class Test>
    bool anyPartner(Place exit, Test test) const;
    bool hasMovablePieceFrom(Place upwardsFrom) const;
    bool awaitsTransfer(Place at) const;
    bool columnAwaitsTransfer(int col) const;
    void checkTransfer();
    void transfer(qova_GameObj& piece, qova_GameSubjoin& entrance, qova_GameSubjoin& exit);

    qova_MapLayer* board_ = nullptr;
    int rows_ = 0;
    int cols_ = 0;
    // In the order in which they are served.
    std::vector<engine::WeakPtr<qova_GameSubjoin>> entrances_;
    std::vector<engine::WeakPtr<qova_GameSubjoin>> exits_;
    // Turns about with each pass, so that neither side of the board is favoured.
    bool slidesFromLeft_ = true;
};
