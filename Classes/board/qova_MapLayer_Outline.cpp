/*
 * Makes the still pictures of the board and the clippers that keep things inside its cells. Each
 * picture starts as one node to a cell and is flattened into a single texture. mask2 makes the
 * picture beneath, and mask the cover above the pieces and the clipper for effects. All of it
 * reads gridMatrix, so the cells must be there first.
 */
#include "Classes/board/qova_MapLayer.h"

#include "engine/core/Director.h"
#include "engine/scene/RenderTexture.h"

using namespace engine;

namespace {

// It draws nothing, not even its stencil, while it is empty, which it mostly is.
class WhenFilled : public ClippingNode {
public:
    using ClippingNode::ClippingNode;

protected:
    void drawWithChildren(Renderer& renderer, const Placement& own, const Placement& forChildren) override {
        if (!children().empty()) ClippingNode::drawWithChildren(renderer, own, forChildren);
    }
};

}  // namespace

Sprite* createPlayBackground() {
    const Size screen = director().visibleSize();
    Sprite* background = Sprite::create("UI/MapUI/game_bg.png");
    background->setPosition(screen.centre());
    // The larger ratio wins, so no edge stays bare: a screen of 900 by 1280 gives 1.25 and 1, and
    // the picture is scaled by 1.25.
    background->setScale(std::max(screen.width / 720, screen.height / 1280));
    return background;
}

// The picture is only as large as the board and its frame, since every pixel of it is drawn in every frame.
Node* qova_MapLayer::flatten(const std::vector<Node*>& nodes) {
    // A whole cell out from the corner cell's centre leaves half a cell for the frame. With cells
    // of 80 and a centre at (140, 700), the picture starts at (60, 620). Rounding outwards keeps
    // its size in whole pixels.
    const Vec2 lowerLeft = glm::floor(positionOfItem(rows - 1, 0) - cellSize);
    const Vec2 extent = glm::ceil(positionOfItem(0, cols - 1) + cellSize) - lowerLeft;
    // The nodes are moved for good to count from the picture's corner, so each call needs nodes of
    // its own.
    for (Node* node : nodes) node->setPosition(node->position() - lowerLeft);

    RenderTexture* picture = RenderTexture::create({extent.x, extent.y});
    picture->render(kBlack, 0, nodes);
    picture->setPosition(lowerLeft + extent / 2.0f);
    return picture;
}

std::vector<Node*> qova_MapLayer::framedTiles(bool (*keepsItsKind)(const Grid&)) {
    std::vector<Node*> tiles;
    for (const qova_GameGrid& cell : gridMatrix) {
        const bool keeps = keepsItsKind(cell.GetGrid());
        // Every cell gives a tile; one that does not keep its kind is drawn as a plain cell.
        tiles.push_back(
            qova_GameGrid::createFramed(*this, cell.place(), keeps ? cell.kindKey() : kPlainCellKey));
    }
    return tiles;
}

void qova_MapLayer::mask2() {
    addChild(flatten(framedTiles([](const Grid& kind) { return kind.key == "E" || kind.key == "W"; })));
}

std::vector<Node*> qova_MapLayer::cellSquares() const {
    std::vector<Node*> shape;
    for (const qova_GameGrid& cell : gridMatrix) {
        // A cell without a tile leaves a hole in the shape, so it counts as outside the board.
        if (!cell.GetGrid().hasTile()) continue;
        Sprite* square = Sprite::create(kEvenTilePicture);
        square->setScale(cell.getScaleFactor());
        square->setPosition(cell.home());
        shape.push_back(square);
    }
    return shape;
}

void qova_MapLayer::mask() {
    outlineClipper = ClippingNode::create(flatten(cellSquares()));
    // Inverted, it shows its children only outside the cells, where the background covers what
    // strays.
    outlineClipper->setInverted(true);
    outlineClipper->setAlphaThreshold(0);
    addChild(outlineClipper, boardZ::kOutline);

    boardBg = createPlayBackground();
    boardBg->setOpacity(0);
    outlineClipper->addChild(boardBg);
    // Added after the background, so that the frame is drawn over it.
    outlineClipper->addChild(flatten(framedTiles([](const Grid& kind) { return !kind.hasTile(); })));

    effectClipper = make<WhenFilled>(flatten(cellSquares()));
    effectClipper->setAlphaThreshold(0);
    addChild(effectClipper, boardZ::kEffect);
}
