/*
 * Builds the board from the level data, keeps the matrices of cells, pieces and attachments in
 * step with their nodes, and turns screen points into cells and back. init takes the size, fills
 * the matrices and then adds the pictures that lie under and over them. From then on update drives
 * the falls and the rules, and touches go straight to the rules. Code that puts in, moves or swaps
 * a piece must go through the methods here, since a piece and its matrix entry both record the
 * place.
 */
#include "Classes/board/qova_MapLayer.h"

#include "Classes/app/UIUtil.h"
#include "Classes/app/UniqueIdentifier.h"
#include "Classes/board/Draws.h"
#include "Classes/data/UserData.h"
#include "Classes/data/qova_ConfigData.h"
#include "Classes/data/qova_LevelData.h"
#include "Classes/rules/qova_MoveLogic.h"
#include "Classes/rules/qova_RemoveLogic.h"
#include "Classes/tutorial/qova_TutorialManager.h"
#include "engine/core/Director.h"

using namespace engine;

namespace {

// Kept free at the left and at the right, where the width is what limits the board.
constexpr float kMargin = 20;
// Where the height is what limits the board (a tablet), it keeps this much more air above and below, so that
// its frame does not touch the targets or the booster bar.
constexpr float kRoomMargin = 48;
// Ends the draws in addRandomPiece for a cell where the random kinds keep making lines.
constexpr int kMostRedraws = 64;

// The node must already know its place: both its position and its matrix entry are taken from it.
template <class T>
T* settle(T* node, qova_MapLayer& board, Matrix<T>& matrix, int z) {
    node->SetMapLayer(&board);
    node->setPosition(node->home());
    board.addChild(node, z);
    matrix.set(node->place(), node);
    return node;
}

}  // namespace

// The level number only looks up earlier losses. The board itself comes from what qova_LevelData
// holds, so the level has to be read first. InitMatrix needs the size from InitData, and the masks
// need the finished cells.
bool qova_MapLayer::init(int level, qova_GameScene* scene) {
    gameScene = scene;
    UserData& user = *UserData::sharedUserData();
    user.SetAddProbability(user.getLevelLoseTimes(level));
    armatures().load("OBJ/qova_selected/qova_selected.ExportJson");
    PoolManage::SharedPoolManage()->init(this);

    InitData();
    InitMatrix();
    mask2();
    removeLogic->InitCheckMujuRemove();
    isBoardReady = true;
    removeLogic->checkColorObjMove();
    mask();
    if (qova_ConfigData::SharedConfigData()->getIntValByKey("debug", "") > 0) addDebugButton();
    return true;
}

void qova_MapLayer::InitData() {
    const Size size = qova_LevelData::getInstance()->GetViewSize();
    cols = static_cast<int>(size.width);
    rows = static_cast<int>(size.height);
}

void qova_MapLayer::InitMatrix() {
    // Cells come first, because pieces and attachments are put only where the cell is not null.
    const qova_LevelData& level = *qova_LevelData::getInstance();
    gridMatrix.reset(rows, cols);
    objMatrix.reset(rows, cols);
    subjoinMatrix.reset(rows, cols);
    // The corner is not used here; the call sets cellSize before the first node is made.
    measure();

    const std::vector<Place> all = places();
    for (const Place at : all) {
        qova_GameGrid* cell = qova_GameGrid::create(at.row, at.col, level.GetGridTiles()[indexOf(at)]);
        settle(cell, *this, gridMatrix, boardZ::kCell);
    }
    for (const Place at : all) {
        const std::string& code = level.GetGridPieces()[indexOf(at)];
        if (!gridMatrix[at]->getIsNull() && isPieceCode(code)) addPiece(at, code);
    }
    for (const Place at : all) {
        const std::string& code = level.GetGridSubjoin()[indexOf(at)];
        if (!gridMatrix[at]->getIsNull() && UniqueIdentifier::GetSubjoinKeyByID(code) != "@")
            addAttachment(at, code, boardZ::kAttachment);
    }

    // The rules must exist before breakUpLines, which asks them about each line through
    // standsInLine.
    removeLogic = qova_RemoveLogic::create(removeType, this);
    addChild(removeLogic);
    breakUpLines();
    moveLogic = qova_MoveLogic::create(this);
    addChild(moveLogic);
}

void qova_MapLayer::addDebugButton() {
    constexpr const char* kPicture = "UI/GameUI/game_pause.png";
    MenuItem* button = UIUtil::sharedUIUtil()->createMenuItemSpriteBySprite(
        Sprite::create(kPicture), Sprite::create(kPicture), {this, &qova_MapLayer::menuCallback});
    button->setPosition({100, 100});
    Menu* menu = Menu::create({button});
    menu->setPosition({});
    addChild(menu, boardZ::kDebugMenu);
}

void qova_MapLayer::onExit() {
    Layer::onExit();
    gridMatrix.reset();
    objMatrix.reset();
    subjoinMatrix.reset();
}

void qova_MapLayer::update(float dt) {
    // Falls wait while the board is reshuffled, but the rules tick on, and they run after the
    // falls of the same frame.
    if (!removeLogic->isReshuffling) moveLogic->CheckMove();
    removeLogic->update(dt);
    upState(dt);
}

void qova_MapLayer::upState(float) {
    MyArmaturePool::SharedArmaturePool()->upstate();
}

bool qova_MapLayer::onTouchBegan(const Touch& touch) {
    return removeLogic->TouchBegan(touch);
}

void qova_MapLayer::onTouchMoved(const Touch& touch) {
    removeLogic->TouchMoved(touch);
}

void qova_MapLayer::onTouchEnded(const Touch& touch) {
    removeLogic->TouchEnded(touch);
}

// Cells are sized by the configured grid count, not by this level's columns, so a small level gets
// no larger cells. With a screen 760 wide, a room of 1000 and a count of 9, a cell is min(720,
// 904) / 9 = 80. Seven columns then start at x = (760 - 560) / 2 = 100.
Vec2 qova_MapLayer::measure() {
    const UserData& user = *UserData::sharedUserData();
    const Size screen = director().visibleSize();
    const float room = screen.height - user.gettopHeight() - user.getbottomHeight();
    cellSize = std::min(screen.width - 2 * kMargin, room - 2 * kRoomMargin) /
               qova_ConfigData::SharedConfigData()->gridCount();
    return {(screen.width - cellSize * cols) / 2,
            screen.height - user.gettopHeight() - (room - cellSize * rows) / 2};
}

Vec2 qova_MapLayer::positionOfItem(int row, int col) {
    const Vec2 corner = measure();
    // Rows count downwards while y grows upwards, hence the minus. With the corner at (100, 900)
    // and cells of 80, row 2, column 0 has its centre at (140, 700).
    return corner + Vec2(col + 0.5f, -(row + 0.5f)) * cellSize;
}

int qova_MapLayer::getRowByPosition(Vec2 point) {
    const float depth = measure().y - point.y;
    // The sign is tested before the cast, which cuts towards zero and would turn -0.5 into row 0.
    return depth < 0 ? -1 : static_cast<int>(depth / cellSize);
}

int qova_MapLayer::getColByPosition(Vec2 point) {
    const float depth = point.x - measure().x;
    return depth < 0 ? -1 : static_cast<int>(depth / cellSize);
}

std::vector<Place> qova_MapLayer::places() const {
    std::vector<Place> all;
    all.reserve(static_cast<std::size_t>(rows) * cols);
    // The inverse of indexOf: with 9 columns, index 21 is row 2, column 3.
    for (int index = 0; index < rows * cols; ++index) all.push_back({index / cols, index % cols});
    return all;
}

int qova_MapLayer::countPieces(std::string_view key) const {
    int count = 0;
    for (const qova_GameObj& piece : objMatrix) count += piece.kindKey() == key;
    return count;
}

qova_GameObj* qova_MapLayer::addPiece(Place at, std::string_view identifier, int z) {
    return settle(qova_GameObj::create(at.row, at.col, identifier, true), *this, objMatrix, z);
}

qova_GameSubjoin* qova_MapLayer::addAttachment(Place at, std::string_view identifier, int z) {
    return settle(qova_GameSubjoin::create(at.row, at.col, identifier), *this, subjoinMatrix, z);
}

bool qova_MapLayer::standsInLine(qova_GameObj& piece) const {
    return removeLogic->longestRunThrough(piece).isLine();
}

// Random pieces give way first. A snail that the level asks for must not be lost to two berries dealt beside
// it.
void qova_MapLayer::breakUpLines() {
    const auto& codes = qova_LevelData::getInstance()->GetGridPieces();
    const std::string random = pieceIdentifier("@");
    // The second pass takes any piece that still makes a line, as a line of fixed pieces outlasts
    // the first. Each piece is tested afresh at its turn, so replacing one of three in a row can
    // spare the other two.
    for (const bool takesAny : {false, true}) {
        for (qova_GameObj& piece : objMatrix) {
            const bool wasDealt =
                codes[indexOf(piece.place())] == random && piece.GetOBJ().role != Role::ToppedUp;
            if (!(wasDealt || takesAny) || !standsInLine(piece)) continue;
            piece.discard();
            addRandomPiece(piece.place());
        }
    }
}

bool qova_MapLayer::resetObj(int row, int col) {
    // The piece is put on the board before the test, since the rules look for the run through its
    // place.
    qova_GameObj* piece = addPiece({row, col}, pieceIdentifier("@"));
    if (!standsInLine(*piece)) return false;
    piece->discard();
    return true;
}

qova_GameObj* qova_MapLayer::addRandomPiece(Place at) {
    for (int draw = 0; draw < kMostRedraws; ++draw) {
        if (!resetObj(at.row, at.col)) return objMatrix[at];
    }
    // The level deals nothing that fits. Dealing a line anyway could start a cascade that never ends.
    for (const OBJ* kind : plainKinds()) {
        qova_GameObj* piece = addPiece(at, pieceIdentifier(kind->key));
        if (!standsInLine(*piece)) return piece;
        piece->discard();
    }
    // Every plain kind makes a line here too, so one is accepted rather than leaving the cell
    // without a piece.
    return addPiece(at, pieceIdentifier("@"));
}

// The target must differ from the piece's own place, because the old entry is cleared after the
// new one is written. An entry already at the target is overwritten.
void qova_MapLayer::movePiece(qova_GameObj& piece, Place to) {
    const Place from = piece.place();
    objMatrix.set(to, &piece);
    objMatrix.set(from, nullptr);
    piece.setPlace(to);
}

// The places are swapped first and the matrix is then written from them, so both entries end up
// filled.
void qova_MapLayer::tradePieces(qova_GameObj& first, qova_GameObj& second) {
    const Place firstPlace = first.place();
    first.setPlace(second.place());
    second.setPlace(firstPlace);
    objMatrix.set(first.place(), &first);
    objMatrix.set(second.place(), &second);
}

bool qova_MapLayer::canPropUsedOnObj(std::string_view key, int row, int col) const {
    const Place at{row, col};
    if (!objMatrix.contains(at)) return false;
    // This one may go on any cell of the board, even without a piece, and is not held to the
    // tutorial's cells.
    if (key == "C") return true;
    // A booster's tutorial names the cells that show it off.
    if (const qova_TutorialManager& tutorial = *qova_TutorialManager::getInstance();
        tutorial.getIsPropTutorial()) {
        const std::vector<int> allowed = tutorial.getPropTargetPos();
        if (std::ranges::find(allowed, row * cols + col) == allowed.end()) return false;
    }
    if (key != "A" && key != "B" && key != "D") return false;
    // An attachment can refuse for the whole cell; if it agrees, there must still be a piece that
    // agrees too.
    if (subjoinMatrix[at] && !subjoinMatrix[at]->canBeRemoveByProp(key)) return false;
    return objMatrix[at] && objMatrix[at]->canBeRemoveByProp(key);
}

bool qova_MapLayer::acceptsPetSkill(std::string_view key, Place at) const {
    if (subjoinMatrix[at] && !subjoinMatrix[at]->canBeRemoveByPetSkill(key)) return false;
    return objMatrix[at] && objMatrix[at]->canBeRemoveByPetSkill(key);
}

// Only "A" looks at the given cell. "D" needs two cells that accept it anywhere on the board, and
// "B" and "C" may go anywhere.
bool qova_MapLayer::canPetSkillUsedOnObj(std::string_view key, int row, int col) const {
    if (key == "A") return acceptsPetSkill(key, {row, col});
    if (key == "D")
        return std::ranges::count_if(places(), [&](Place at) { return acceptsPetSkill(key, at); }) >= 2;
    return key == "B" || key == "C";
}
