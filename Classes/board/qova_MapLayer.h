// The board of the level that was read last. It builds the cells, pieces and attachments and knows where they
// are, ticks the rules and the falls, and passes on to the play scene what happens. It has no rule of its
// own.
#pragma once

#include "Classes/board/Matrix.h"
#include "Classes/board/qova_GameGrid.h"
#include "Classes/board/qova_GameObj.h"
#include "Classes/board/qova_GameSubjoin.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"

class qova_GameScene;
class qova_MoveLogic;
class qova_RemoveLogic;

class qova_MapLayer : public engine::Layer {
public:
    // A board without a scene plays like any other, and reports to nobody.
    static qova_MapLayer* create(int level, qova_GameScene* scene) {
        return engine::makeAndInit<qova_MapLayer>(level, scene);
    }
    bool init(int level, qova_GameScene* scene);
    void SetGameScene(qova_GameScene* scene) { gameScene = scene; }
    void onExit() override;

    // Whoever holds the board calls these; it listens to nothing itself.
    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // The centre of a cell. The board is centred between the play screen's two bars.
    engine::Vec2 positionOfItem(int row, int col);
    engine::Vec2 positionOfItem(Place at) { return positionOfItem(at.row, at.col); }
    // -1 above or left of the board, and too large below or right of it.
    int getRowByPosition(engine::Vec2 point);
    int getColByPosition(engine::Vec2 point);
    int indexOf(Place at) const { return at.row * cols + at.col; }
    // Where the boosters and pets that take the whole board stand, whatever its shape.
    Place middleCell() const { return {rows / 2, cols / 2}; }
    // Row by row.
    std::vector<Place> places() const;
    int countPieces(std::string_view key) const;

    // Each makes the node and gives it its place, where it replaces the matrix's entry.
    qova_GameObj* addPiece(Place at, std::string_view identifier, int z = boardZ::kPiece);
    qova_GameSubjoin* addAttachment(Place at, std::string_view identifier, int z);
    // A piece of a random kind that makes no line where it stands.
    qova_GameObj* addRandomPiece(Place at);
    // One try at that: true when the piece made a line and was taken away again.
    bool resetObj(int row, int col);
    // These only keep the books; moving the node is the caller's business.
    void movePiece(qova_GameObj& piece, Place to);
    void tradePieces(qova_GameObj& first, qova_GameObj& second);

    // Whether that booster or pet skill may be aimed at the cell.
    bool canPropUsedOnObj(std::string_view key, int row, int col) const;
    bool canPetSkillUsedOnObj(std::string_view key, int row, int col) const;
    bool acceptsPetSkill(std::string_view key, Place at) const;

    // Reports to the play scene.
    void GameMove();
    void MapLayerRemoveObj(qova_GameObj* piece);
    void RemoveGrid(qova_GameGrid* cell);
    void addTime();
    void addTimeAnim(engine::Vec2 start);
    void comb(int count);
    void moveComb(int streak);
    void showRemove(qova_GameObj*) {}
    // Holds the level still, for a loss that the board has caused and is about to report.
    void haltLevel();
    void loseLevel();

    // Questions to the play scene.
    bool isLevelCompleted() const;
    // False once a target for that kind has all that it needs.
    bool isStillWanted(std::string_view pieceKey) const;

    int rows = 0;
    int cols = 0;
    float cellSize = kDrawnCellSize;
    Matrix<qova_GameGrid> gridMatrix;
    Matrix<qova_GameObj> objMatrix;
    Matrix<qova_GameSubjoin> subjoinMatrix;

    qova_GameScene* gameScene = nullptr;
    // These four are children.
    qova_RemoveLogic* removeLogic = nullptr;
    qova_MoveLogic* moveLogic = nullptr;
    engine::ClippingNode* outlineClipper = nullptr;
    // Holds the light of blasts and bombs, which must not stray past the cells.
    engine::ClippingNode* effectClipper = nullptr;
    // Hides whatever strays outside the cells. It is clear until the board has slid into place.
    engine::Sprite* boardBg = nullptr;

    RemoveType removeType = RemoveType::Swap;
    bool isBoardReady = false;
    // For trying out levels: any swap stands, and no line is taken.
    bool isFreeSwap = false;

private:
    void InitData();
    void InitMatrix();
    void breakUpLines();
    bool standsInLine(qova_GameObj& piece) const;
    // The top left corner of the first cell. Brings `cellSize` up to date.
    engine::Vec2 measure();
    void upState(float dt);
    void addDebugButton();
    void menuCallback() { isFreeSwap = !isFreeSwap; }

    // The tiles and their frame under the cells, and the frame again above the pieces.
    void mask2();
    void mask();
    std::vector<engine::Node*> cellSquares() const;
    engine::Node* flatten(const std::vector<engine::Node*>& nodes);
    std::vector<engine::Node*> framedTiles(bool (*keepsItsKind)(const Grid&));
};

// The picture behind a level, scaled to cover the screen.
engine::Sprite* createPlayBackground();
