/*
 * Builds a cell from its identifier and swaps it for a new one when its layer goes. A hole gets an
 * invisible tile that only carries the frame; a square gets a tile, a hidden glow and perhaps a
 * layer. Both ways of losing a layer play a movement and then put a freshly made cell in the same
 * place of the board's matrix, so a pointer to a cell must not be held across that change.
 */
#include "Classes/board/qova_GameGrid.h"

#include "Classes/app/Sound.h"
#include "Classes/app/UniqueIdentifier.h"
#include "Classes/board/Draws.h"
#include "Classes/board/qova_MapLayer.h"

using namespace engine;

namespace {

constexpr int kLayerTag = 1;
constexpr int kLayerZ = 2;
constexpr int kGlowTag = 99;
constexpr int kGlowZ = 20;
constexpr const char* kGlow = "qova_selected";

}  // namespace

qova_GameGrid* qova_GameGrid::create(int row, int col, std::string_view identifier) {
    auto* cell = make<qova_GameGrid>();
    cell->InitGrid(row, col, identifier);
    return cell;
}

qova_GameGrid* qova_GameGrid::createFramed(qova_MapLayer& board, Place at, std::string_view key) {
    qova_GameGrid* cell = create(at.row, at.col, UniqueIdentifier::GenerateGridUID(key, "0", "N"));
    // The frame is chosen by looking up neighbours through the board, so this has to come first. A
    // neighbour that is not in the matrix yet counts as a hole.
    cell->SetMapLayer(&board);
    cell->setPosition(cell->home());
    cell->createCorner(at.row, at.col);
    if (cell->grid_.isHole()) cell->createPiece(at.row, at.col);
    return cell;
}

void qova_GameGrid::InitGrid(int row, int col, std::string_view identifier) {
    setPlace({row, col});
    // Taken from the picture rather than the tile, so holes and icons without a tile have the same
    // size as squares.
    setSize(pictures().get(kEvenTilePicture)->size());
    grid_ = qova_GridData::SharedGridData()->GetGridByKey(UniqueIdentifier::GetGridKeyByID(identifier));
    isNull_ = !grid_.hasTile();

    if (isNull_) {
        tileSprite = Sprite::create("UI/MapUI/game_map_3.png");
        tileSprite->setOpacity(0);
        // The frame hangs on it, and must show.
        tileSprite->setTintsChildren(false);
        addChild(tileSprite);
        return;
    }
    if (grid_.hasLayer()) addLayer(UniqueIdentifier::GetGridColorByID(identifier));
    if (row < 0) return;

    tileSprite = Sprite::create((row + col) % 2 == 0 ? kEvenTilePicture : "UI/MapUI/game_map_2.png");
    addChild(tileSprite);
    Armature* glow = Armature::create(kGlow);
    glow->setVisible(false);
    addChild(glow, kGlowZ, kGlowTag);
}

void qova_GameGrid::addLayer(std::string_view colour) {
    if (grid_.isColoured()) {
        // A colour of "0" leaves the choice to the level's weights; any other text is the colour's
        // number.
        grid_.colourNumber = colour == "0" ? drawColour() : toInt(colour);
        grid_.movementPrefix = grid_.armatureFor(grid_.colourNumber);
        gridArmature = Armature::create(grid_.movementPrefix);
    } else {
        gridArmature = Armature::create(grid_.armature);
        gridArmature->play(grid_.movementPrefix + "_Static");
    }
    addChild(gridArmature, kLayerZ, kLayerTag);
}

void qova_GameGrid::RemoveGrid() {
    setIsRemoveing(true);
    mapLayer->RemoveGrid(this);
    playSound(grid_.removeSound);
    // Pieces need something to stand on, so a kind without a follow-up leaves a plain cell.
    giveWayAfter("_Remove", grid_.followUp.empty() ? kPlainCellKey : grid_.followUp);
}

void qova_GameGrid::recoverToNormal() {
    // A layer already on its way out must not be replaced twice.
    if (getIsRemoveing()) return;
    setIsRemoveing(true);
    giveWayAfter("_Static", kPlainCellKey);
}

void qova_GameGrid::giveWayAfter(std::string_view movement, const std::string& nextKey) {
    if (!gridArmature) return giveWay(nextKey);
    gridArmature->setMovementHandler(nullptr);
    gridArmature->play(grid_.movementPrefix + std::string(movement));
    // Set only after play, or the movement's own start could replace the cell at once. The key is
    // captured by value because the handler outlives this call.
    gridArmature->setMovementHandler({this, [this, nextKey](auto&&...) { giveWay(nextKey); }});
}

void qova_GameGrid::giveWay(const std::string& nextKey) {
    qova_GameGrid* next = createFramed(*mapLayer, place(), nextKey);
    mapLayer->addChild(next, boardZ::kReplacedCell);
    // The matrix still holds this cell after it leaves its parent, so its place can be read until
    // the next line lets it go.
    removeFromParent();
    mapLayer->gridMatrix.set(place(), next);
}

void qova_GameGrid::gridSelected(bool show) {
    auto* glow = findChild<Armature>(kGlowTag);
    // Holes and target icons have no glow.
    if (!glow) return;
    glow->setVisible(show);
    if (show && !glow->isPlaying()) glow->play(kGlow);
}

bool qova_GameGrid::isGridSelected() const {
    const auto* glow = findChild<Armature>(kGlowTag);
    return glow && glow->isVisible();
}

bool qova_GameGrid::isNormal(int row, int col) const {
    const qova_GameGrid* cell = mapLayer->gridMatrix[{row, col}];
    return cell && !cell->grid_.isHole();
}
