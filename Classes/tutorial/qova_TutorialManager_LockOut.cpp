// The lock-out step: the screen goes dark but for a few cells, the pieces that the script marks refuse
// touches, a finger slides between the two cells to swap, and a panel may say why. The swap mode takes the
// darkness and the finger away once the move is made; the next step lets the pieces go.
#include "Classes/tutorial/qova_TutorialManager.h"

#include <algorithm>
#include <string>

#include "Classes/app/Sound.h"
#include "Classes/app/UINameUtil.h"
#include "Classes/board/qova_GameGrid.h"
#include "Classes/board/qova_GameObj.h"
#include "Classes/board/qova_MapLayer.h"
#include "Classes/data/UserData.h"
#include "Classes/tutorial/TutorialScript.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

using namespace engine;
using namespace tutorialScript;

namespace {

constexpr int kLockOutOpacity = 153;
constexpr int kLockOutZ = 10000;
// takeDownLockOut recognises the clipper by this tag.
constexpr int kLockOutTag = 99999;
constexpr int kHintPanelTag = 123;
// Above kLockOutZ on the same layer, so the finger is drawn over the darkness.
constexpr int kFingerZ = 20005;
constexpr int kFingerTag = 1234567;
// A cell of this side shows the hole art at scale 1; a cell of 39 would show it at one half,
// before the board's own scale.
constexpr float kHoleSide = 78;
constexpr const char* kCellHoleArt = "UI/MapUI/game_map_1.png";
constexpr const char* kSkipArt = "UI/Tutorial/skip.png";
constexpr float kHintScale = 0.6f;

}  // namespace

// Drops the result of buildLockOut, so a caller that must know whether the step appeared has to
// use buildLockOut itself.
void qova_TutorialManager::doDisableGameObj(const Json& step) {
    if (step["disabledGemsArray"].exists()) buildLockOut(step);
}

// One pass over the marks both sets the pieces and collects the holes. In a row "x01", the first
// piece is locked and stays dark, the second is lit but locked, and the third is lit, free to move
// and an end point for the finger. Any other character leaves its piece as it was, in the dark.
bool qova_TutorialManager::buildLockOut(const Json& step) {
    qova_MapLayer* board = getqova_MapLayer();
    Node* layer = hostLayer();
    if (!board || !layer) {
        reportBrokenStep("a lock-out needs a board");
        return false;
    }

    const Size screen = director().visibleSize();
    ColourLayer* shade = ColourLayer::create(kBlack, kLockOutOpacity);
    shade->setSize(screen);
    shade->setPosition({0, 0});
    // One shade is remembered at a time, so an earlier lock-out must be taken down before this
    // line; doTutorial does that before it shows the next step.
    lockOut_ = shade;
    MenuItem* skip = MenuItem::create(Sprite::create(kSkipArt), Sprite::create(kSkipArt),
                                      {shade, [this](MenuItem&) { skipTutorial(); }});
    skip->setName("tutorial_skip");
    skip->setPosition({screen.width / 2, UserData::sharedUserData()->getbottomHeight() + 20});
    Menu* menu = Menu::create({skip});
    menu->setPosition({0, 0});
    shade->addChild(menu);

    // Where a point of the board lies on the host's layer, and how large one of its points is there.
    const auto onLayer = [&](Vec2 local) { return layer->toLocal(board->toWorld(local)); };
    // Measures one board point after both conversions. A board shown at 0.8 of the layer's scale
    // gives 0.8, and the holes are scaled by it to match the pieces.
    const float boardScale = glm::distance(onLayer({1, 0}), onLayer({0, 0}));

    Node* stencil = Node::create();
    std::vector<Vec2> fingerPoints;
    const std::vector<Json> rows = step["disabledGemsArray"].itemsIfAny();
    // Both loops stop at the shorter of board and script. Cells that the script does not reach
    // keep their state, and marks beyond the board are ignored.
    for (int row = 0; row < std::min(board->rows, static_cast<int>(rows.size())); ++row) {
        const std::string marks = rows[row].isText() ? rows[row].text() : "";
        for (int col = 0; col < std::min(board->cols, static_cast<int>(marks.size())); ++col) {
            const char mark = marks[col];
            qova_GameObj* piece = board->objMatrix[{row, col}];
            if (mark == 'x') {
                if (piece) piece->setEnabled(false);
                continue;
            }
            if (mark != '0' && mark != '1') continue;
            if (piece) piece->setEnabled(mark == '1');
            if (mark == '1') {
                // Points are gathered row by row from the left, so the finger starts at the cell
                // that comes first in that order.
                fingerPoints.push_back(onLayer(board->positionOfItem(row, col)));
            }
            qova_GameGrid* cell = board->gridMatrix[{row, col}];
            Sprite* hole = nullptr;
            // A piece sets the size and place of its hole. An empty cell uses the cell size
            // instead, and a spot with neither a piece nor a usable cell gets no hole.
            if (piece) {
                hole = Sprite::create(kCellHoleArt);
                hole->setScale(piece->getScaleFactor() * boardScale);
                hole->setPosition(layer->toLocal(piece->worldPosition()));
            } else if (cell && !cell->getIsNull()) {
                hole = Sprite::create(kCellHoleArt);
                hole->setScale(board->cellSize / kHoleSide * boardScale);
                hole->setPosition(layer->toLocal(cell->worldPosition()));
            }
            if (hole) stencil->addChild(hole);
        }
    }

    ClippingNode* holder = ClippingNode::create(stencil);
    holder->addChild(shade);
    // Inverting the clipper draws the shade everywhere except over the stencil's holes.
    holder->setInverted(true);
    layer->addChild(holder, kLockOutZ, kLockOutTag);

    // More than two free cells are logged but still shown, with the finger moving between the
    // first two. Fewer than two take the step down.
    if (fingerPoints.size() != 2) logError("tutorial data error");
    if (fingerPoints.size() < 2) {
        // Nothing the player could swap: the step would only lock the board.
        reportBrokenStep("a lock-out must leave two cells to swap");
        // Pieces have been disabled and the clipper added by now, so both must be undone before
        // answering false.
        resetTutorialSetting();
        return false;
    }
    // Two cells that make no swap (one without a piece, or two apart) are shown all the same: the script says
    // what to light, and the skip button is the way on.
    showFinger(fingerPoints[0], fingerPoints[1]);
    return true;
}

// Does nothing without a standing shade, so it has to follow a successful buildLockOut. Panel and
// hero become children of the shade and leave the screen with it.
void qova_TutorialManager::doHideOverLay(const Json& step) {
    const Json hint = step["hintOverlay"];
    ColourLayer* shade = lockOut_.get();
    if (!hint.isObject() || !shade) return;

    const Json style = index();
    // A size or colour in the step wins over the style in the index.
    const Size size = hint["panelSize"].isObject()
                          ? sizeOf(hint["panelSize"])
                          : Size{static_cast<float>(wholeNumber(style["panelWidth"])),
                                 static_cast<float>(wholeNumber(style["panelHeight"]))};
    const Colour ink = colourOf(hint["textColor"], colourOf(style["textColor"], kBlack));

    NineSlice* panel = NineSlice::create(style["panelUrl"].textOr(kPanelArt));
    panel->setSize(size);
    panel->setAnchor({0.5f, 0.5f});
    panel->setPosition(pointOf(hint["panelPos"]));
    panel->setTag(kHintPanelTag);
    // A zero width or height hides the panel, and the hero below follows its visibility.
    panel->setVisible(size.width != 0 && size.height != 0);
    shade->addChild(panel);
    const std::string key = hint["tutorialText"].isText() ? hint["tutorialText"].text() : "";
    panel->addChild(panelText(UINameUtil::sharedUINameUtil()->getUIName(key), size, ink, kHintScale), 1);

    // The hero who speaks stands beside the panel.
    if (Sprite* figure = heroOf(hint["showHero"])) {
        figure->setVisible(panel->isVisible());
        shade->addChild(figure, 2);
    }
}

// Enables every piece on the board instead of retracing the marks, so it holds even when pieces
// have changed cells since the lock-out began.
void qova_TutorialManager::resetTutorialSetting() {
    if (qova_MapLayer* board = getqova_MapLayer()) {
        for (qova_GameObj& piece : board->objMatrix) piece.setEnabled(true);
    }
    takeDownLockOut();
}

// Clears the finger and the darkness but leaves the pieces locked; resetTutorialSetting is what
// frees them. No drawing order is changed here.
void qova_TutorialManager::resetGridsZOrder() {
    removeFinger();
    takeDownLockOut();
}

// Forgets the shade before removing it, so a second call returns early. That matters because
// resetGridsZOrder may already have run when doTutorial resets the step.
void qova_TutorialManager::takeDownLockOut() {
    ColourLayer* shade = lockOut_.get();
    lockOut_ = nullptr;
    if (!shade) return;
    shade->removeAllChildren();
    // The clipper that holds it goes too.
    if (Node* holder = shade->parent(); holder && holder->tag() == kLockOutTag) {
        holder->removeFromParent();
    } else {
        shade->removeFromParent();
    }
}

// Both points are in the host layer's coordinates. The anchor puts a corner of the picture on the
// point instead of its middle. One round takes 0.4 + 0.1 + 0.4 = 0.9 seconds and repeats until
// removeFinger takes the sprite away.
void qova_TutorialManager::showFinger(Vec2 from, Vec2 to) {
    Node* layer = hostLayer();
    if (!layer) return;
    Sprite* finger = Sprite::create(kFingerArt);
    finger->setPosition(from);
    finger->setAnchor({0, 1});
    layer->addChild(finger, kFingerZ, kFingerTag);
    finger->run(forever(sequence(moveTo(0.4f, to), delay(0.1f), moveTo(0.4f, from))));
}

// Searches the current host's layer, so it must run before the host is changed or cleared.
void qova_TutorialManager::removeFinger() {
    if (Node* layer = hostLayer()) layer->removeChild(kFingerTag);
}

// Ends the whole script, not just the step on screen. Unlike abandonTutorial, it goes through
// endTutorial, so the end callback runs.
void qova_TutorialManager::skipTutorial() {
    playSound("btnClick");
    removeFinger();
    resetTutorialSetting();
    endTutorial();
}

// Converts two opposite corners of the cell around the piece, so the result follows the board's
// scale. A cell of 80 on a board at half scale gives 40, or 39 with a shrink of 1. The shrink
// comes off the far sides; the low corner stays put.
Rect qova_TutorialManager::pieceRect(Place at, float shrink) {
    qova_MapLayer* board = getqova_MapLayer();
    qova_GameObj* piece = board ? board->objMatrix[at] : nullptr;
    if (!piece) return {};
    const Node* ground = piece->parent() ? piece->parent() : board;
    const Vec2 half(board->cellSize / 2);
    const Vec2 low = ground->toWorld(piece->position() - half);
    const Vec2 high = ground->toWorld(piece->position() + half);
    return {low, {high.x - low.x - shrink, high.y - low.y - shrink}};
}

// Takes the first bomb in the board's own order, at full cell size; an empty rectangle means there
// is none.
Rect qova_TutorialManager::getTutorialBombPos() {
    if (qova_MapLayer* board = getqova_MapLayer()) {
        for (qova_GameObj& piece : board->objMatrix) {
            if (piece.getObjActionType() == ActionType::Bomb) return pieceRect(piece.place(), 0);
        }
    }
    return {};
}

Rect qova_TutorialManager::getTutorialClockPos() {
    if (qova_MapLayer* board = getqova_MapLayer()) {
        for (qova_GameObj& piece : board->objMatrix) {
            if (piece.getObjActionType() == ActionType::TimeBonus) return pieceRect(piece.place(), 0);
        }
    }
    return {};
}

Rect qova_TutorialManager::getTutorialGridPos(int row, int col) {
    return pieceRect({row, col}, 1);
}

// Empty cells are left out, so an entry's position in the result need not be its column.
std::vector<Rect> qova_TutorialManager::getGridRowRects(int row) {
    std::vector<Rect> found;
    qova_MapLayer* board = getqova_MapLayer();
    if (!board || row < 0 || row >= board->rows) return found;
    for (int col = 0; col < board->cols; ++col) {
        if (board->objMatrix[{row, col}]) found.push_back(pieceRect({row, col}, 1));
    }
    return found;
}

std::vector<Rect> qova_TutorialManager::getGridColRects(int col) {
    std::vector<Rect> found;
    qova_MapLayer* board = getqova_MapLayer();
    if (!board || col < 0 || col >= board->cols) return found;
    for (int row = 0; row < board->rows; ++row) {
        if (board->objMatrix[{row, col}]) found.push_back(pieceRect({row, col}, 1));
    }
    return found;
}

// Results keep the order of the script's list, and a repeated number gives a repeated rectangle.
std::vector<Rect> qova_TutorialManager::getGridsRect(const Json& cells) {
    std::vector<Rect> found;
    qova_MapLayer* board = getqova_MapLayer();
    if (!board || board->cols == 0) return found;
    for (const Json& cell : cells.itemsIfAny()) {
        if (!cell.isInteger()) continue;
        const int number = cell.integer();
        if (number < 0 || number >= board->rows * board->cols) continue;
        // On a board of 9 columns, number 20 is row 2, column 2.
        const Place at{number / board->cols, number % board->cols};
        if (board->objMatrix[at]) found.push_back(pieceRect(at, 1));
    }
    return found;
}
