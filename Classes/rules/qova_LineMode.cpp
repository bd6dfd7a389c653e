/*
 * Turns a drawn finger into a chain of pieces and hands that chain to the removal rules. The touch
 * methods grow and shrink chain_, in which a link holds its piece and the line to the next one.
 * Lifting the finger only marks the pieces; the frame update finds the marks once nothing is in
 * motion and passes them to CheckObj. The same update decides whether touches are taken.
 */
#include "Classes/rules/qova_LineMode.h"

#include <algorithm>

#include <glm/trigonometric.hpp>

#include "Classes/board/qova_MapLayer.h"
#include "Classes/rules/Busy.h"
#include "Classes/rules/qova_Line.h"

using namespace engine;
using namespace towards;

namespace {

constexpr int kFirstLineTag = 1000;
constexpr Place kDirections[] = {kUp, kDown, kLeft, kRight, kUpLeft, kUpRight, kDownLeft, kDownRight};

}  // namespace

qova_LineMode* qova_LineMode::create(qova_MapLayer* board) {
    auto* mode = make<qova_LineMode>();
    mode->Init(board);
    return mode;
}

bool qova_LineMode::Init(qova_MapLayer* board) {
    bindTo(board);
    return true;
}

void qova_LineMode::update(float) {
    // Marks must not count as busy here: the check that takes them up runs only when this test
    // finds the board still.
    isInputAllowed_ = !busy::forLineMode(*mapLayer);
    if (isInputAllowed_) CheckAndRemoveChain();
}

void qova_LineMode::CheckAndRemoveChain() {
    for (qova_GameObj& piece : mapLayer->objMatrix) {
        if (piece.getIsNeedRemove() && !piece.getIgnoreCheck()) CheckObj(&piece, SkillType::None);
    }
}

bool qova_LineMode::TouchBegan(const Touch& touch) {
    // What a cancelled touch has left behind.
    while (!chain_.empty()) stepBack();
    if (!isInputAllowed_) return false;
    if (qova_GameObj* piece = ObjOfPoint(touch.location)) connectObj(*piece);
    // A touch that hits no piece is taken too. The chain then stays empty, and moving or lifting
    // the finger does nothing.
    return true;
}

void qova_LineMode::TouchMoved(const Touch& touch) {
    if (chain_.empty() || !isInputAllowed_) return;
    const qova_GameObj& end = *chain_.back().piece;
    const float radius = end.size().width / 2 - 2;
    for (const Place step : kDirections) {
        const Place at = end.place() + step;
        // Only the eight neighbours of the chain's end are tried, so a finger that jumps over a
        // cell links nothing until it is beside the end again.
        if (!isCircleCollision(PositionOfItem(at.row, at.col), radius, touch.location, 1)) continue;
        if (checkAndConnect(at)) connectObj(*mapLayer->objMatrix[at]);
        return;
    }
}

bool qova_LineMode::checkAndConnect(Place at) {
    const qova_GameObj* piece = mapLayer->objMatrix[at];
    if (!piece) return false;
    if (chain_.size() > 1) {
        for (qova_GameObj& each : mapLayer->objMatrix) each.setIgnoreCheck(false);
        // With A, B, C linked, a finger that returns to B drops C. The answer is still false, or
        // the caller would link B a second time.
        if (piece == chain_[chain_.size() - 2].piece) {
            stepBack();
            return false;
        }
    }
    const bool isLinked =
        std::ranges::any_of(chain_, [piece](const Link& link) { return link.piece == piece; });
    return !isLinked && !piece->getIsSelect() && piece->GetOBJ().movable &&
           piece->isCanRemoveByEqualObj(chain_.back().piece);
}

void qova_LineMode::connectObj(qova_GameObj& piece) {
    // The line goes first, because createLine stores it in the last link, which must still be the
    // older piece.
    if (!chain_.empty()) createLine(*chain_.back().piece, piece);
    chain_.push_back({&piece});
    piece.SelectMe();
}

void qova_LineMode::createLine(const qova_GameObj& from, const qova_GameObj& to) {
    const auto rowsDown = static_cast<float>(to.getRow() - from.getRow());
    const auto colsRight = static_cast<float>(to.getCol() - from.getCol());
    qova_Line* line = qova_Line::createMaskedSprite();
    line->setPosition((from.position() + to.position()) / 2.0f);
    // The angle is brought from -180..180 into 0..359: a step up and right gives -45 and so 315, a
    // step straight down gives 90.
    line->setRotation(std::fmod(std::round(glm::degrees(std::atan2(rowsDown, colsRight))) + 360, 360.0f));
    mapLayer->addChild(line, boardZ::kConnector, kFirstLineTag + mapLayer->indexOf(from.place()));
    chain_.back().line = line;
}

// Needs a chain that is not empty. The line to the dropped piece belongs to the link before it, so
// it is looked up after the pop.
void qova_LineMode::stepBack() {
    chain_.back().piece->UnSelectMe();
    chain_.pop_back();
    if (Node* line = chain_.empty() ? nullptr : chain_.back().line.get()) line->removeFromParent();
}

void qova_LineMode::TouchEnded(const Touch&) {
    if (std::ssize(chain_) < Chain::kShortestLine) {
        while (!chain_.empty()) stepBack();
        return;
    }
    int number = 0;
    // The member is empty before the first piece is marked, while the links taken out of it keep
    // their pieces alive through the loop.
    for (const Link& link : std::exchange(chain_, {})) {
        link.piece->setIsNeedRemove(true);
        link.piece->setRemoveNum(++number);
        // One that ice spares has to be free to be linked again.
        link.piece->setIsSelect(false);
        if (link.line) link.line->removeFromParent();
    }
    mapLayer->GameMove();
}
