/*
 * Shows what a level asks for and counts it down during play. The icons are built twice: one set
 * waits hidden in the target panel, the other sits on the intro banner and flies to its twins.
 * When the banner is taken down, the start of play is scheduled. From then on a removed piece or
 * cleared cell that is still wanted sends a copy to its icon. An icon keeps two counts, one raised
 * at take-off and one at landing; whether the target is met goes by the first, so it can be met
 * with copies still in the air.
 */
#include "Classes/play/qova_GameLayer.h"

#include "Classes/app/Sound.h"
#include "Classes/app/UniqueIdentifier.h"
#include "Classes/data/UserData.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"

using namespace engine;

namespace {

constexpr const char* kCountFont = "UI/Export/json/res/num_font2.fnt";
constexpr int kCountTag = 100;
constexpr int kTickTag = 200;
constexpr int kMarkZ = 22;
constexpr int kIntroZ = 10;
// Equal to kCountTag without a clash, since this one is looked up under the banner and the other
// under an icon. In the same way kTickTag marks a child and kBumpTag an action.
constexpr int kHolderTag = 100;
constexpr int kFlightZ = 100;
constexpr int kFlightTag = 732;
constexpr int kBumpTag = 200;

constexpr Size kIntroSize{700, 300};
constexpr float kIntroHeight = 0.62f;
constexpr float kIntroSpacing = 130;
constexpr float kIntroScale = 1.3f;
constexpr float kIntroStagger = 0.1f;
// A flight takes this long to cross the screen, and each later piece of a line a little longer.
constexpr float kCrossingTime = 1.2f;
constexpr float kLatenessStep = 0.2f;

// The layout's slots for one to four icons.
constexpr int kSlots[4][4] = {{6}, {7, 8}, {7, 8, 5}, {1, 2, 3, 4}};

qova_GameObj* pieceToShow(std::string_view key, int colour) {
    qova_GameObj* piece = qova_GameObj::create(0, 0, pieceIdentifier(key, colour), false);
    if (piece->numLabel) piece->numLabel->setVisible(false);
    return piece;
}

qova_GameGrid* cellToShow(std::string_view key, int colour) {
    return qova_GameGrid::create(-1, -1, UniqueIdentifier::GenerateGridUID(key, std::to_string(colour), "N"));
}

// A kind that comes in colours is shown in none of them, and each icon has its count on it.
std::vector<Collectable*> makeIcons(float countScale, Vec2 countPosition, Vec2 countAnchor = kCentre) {
    // Pieces come first and then cells, in the order of the level data. The panel and the banner
    // both rely on this: flyIntroTargets pairs their icons by index alone. The icons have no
    // parent yet, so the caller has to add them.
    std::vector<Collectable*> icons;
    const auto add = [&](Collectable* icon, int count) {
        Label* label = Label::create(std::to_string(count), kCountFont);
        label->setScale(countScale);
        label->setAnchor(countAnchor);
        label->setPosition(countPosition);
        icon->addChild(label, kMarkZ, kCountTag);
        icon->settargetNum(count);
        icons.push_back(icon);
    };

    const qova_LevelData& level = *qova_LevelData::getInstance();
    for (const targetNum& target : level.GetTargetObjNum()) {
        const OBJ& kind = qova_GameObjData::SharedGameObjData()->GetOBJByKey(target.key);
        add(pieceToShow(kind.key, kind.iconColour()), target.count);
    }
    for (const targetNum& target : level.GetTargetGridNum()) {
        const Grid& kind = qova_GridData::SharedGridData()->GetGridByKey(target.key);
        qova_GameGrid* icon = cellToShow(kind.key, 1);
        if (icon->gridArmature)
            icon->gridArmature->play(kind.movementPrefix + (kind.isColoured() ? "_Target" : "_Static"));
        add(icon, target.count);
    }
    return icons;
}

// Stops a bump still in progress and goes back to the stored scale factor, not to the scale of the
// moment, so hits in quick succession can't leave the icon swollen. Stopping also drops the
// earlier bump's follow-up call.
void bump(Collectable& icon, ActionPtr then = call([] {})) {
    icon.stopAllActions();
    const float rest = icon.getScaleFactor();
    icon.run(sequence(scaleTo(0.1f, rest * 1.2f), scaleTo(0.1f, rest), std::move(then)), kBumpTag);
}

// Goes by the count raised at take-off. With 10 wanted and the tenth copy just sent, this is
// already true and an eleventh piece isn't sent, though the label still shows what has yet to
// land.
bool isSatisfied(const Collectable* icon) {
    return icon->gettargetNowNum2() >= icon->gettargetNum();
}

}  // namespace

void qova_GameLayer::InitTarget() {
    Node& holder = find("Panel_target_layout");
    targetPanel = Sprite::create();
    targetPanel->setSize(holder.size());
    targetPanel->setPosition(find("panel_target").size().centre());
    holder.addChild(targetPanel);

    if (getTargetType() == TargetType::Score) {
        scoreTarget_ = Label::create("", kCountFont);
        scoreTarget_->setScale(1.4f);
        scoreTarget_->setPosition(targetPanel->size().centre());
        targetPanel->addChild(scoreTarget_, kMarkZ, kCountTag);
        setScoreLabel(score);
    }

    if (getTargetType() == TargetType::Boss) InitBossTarget();

    targets_ = makeIcons(1.2f, {15, -20});
    const std::size_t shown = std::min(targets_.size(), std::size(kSlots));
    const bool areCells = getTargetType() == TargetType::Cells;
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        Collectable& icon = *targets_[i];
        // The factor is stored as well as applied, because bumps and flights read it later as the
        // icon's size at rest.
        icon.setScaleFactor(targetPanel->size().width / 8 / kDrawnCellSize * (areCells ? 0.9f : 1));
        icon.setScale(icon.getScaleFactor());
        // Three icons use slots 7, 8 and 5. Beyond four the slots repeat: with five icons, shown
        // is 4 and the fifth (i = 4) gets 4 % 4 = 0, the first icon's slot 1.
        icon.setPosition(find(fmt::format("target_pos_{}", kSlots[shown - 1][i % shown])).position());
        // Hidden until its twin from the banner lands. takeIntroDown takes a hidden icon to be one
        // that hasn't arrived.
        icon.setVisible(false);
        targetPanel->addChild(&icon);

        Sprite* tick = Sprite::create("UI/GameUI/duihao.png");
        tick->setAnchor(areCells ? kCentre : Vec2());
        tick->setPosition(icon.size().at({0.1f, areCells ? -0.25f : -0.5f}));
        tick->setVisible(false);
        icon.addChild(tick, kMarkZ, kTickTag);
    }
}

void qova_GameLayer::showTarget() {
    introArmature = Armature::create("qova_anim_wenzi");
    introArmature->setPosition(director().visibleSize().at({0.5f, 0.55f}));
    addChild(introArmature, kIntroZ);
    introArmature->play("qova_target");
    introArmature->setFrameHandler({this, &qova_GameLayer::onFrameEvent});
    playReadyGo();

    Node* holder = Node::create();
    holder->setSize(kIntroSize);
    holder->setAnchor(kCentre);
    introArmature->addChild(holder, kFlightZ, kHolderTag);
    // The icons must go in before the boss, so that the holder's first children match targets_
    // index by index.
    addIntroTargets(*holder);
    if (getTargetType() == TargetType::Boss) addIntroBoss(*holder);
    playTargetMusic();
}

// A score is shown by the banner itself.
void qova_GameLayer::addIntroTargets(Node& holder) {
    const std::vector<Collectable*> icons = makeIcons(1, {}, {1, 0.5f});
    const auto count = static_cast<int>(icons.size());
    const int half = static_cast<int>(holder.size().width / 2);
    // In whole points, as the layout was drawn.
    const int first = half - (count - 1) * (count == 4 ? 80 : 120) / 2;
    // Three icons on the 700 wide holder start at 350 - 2 * 120 / 2 = 230 and stand at 230, 360
    // and 490.
    for (int place = 0; place < count; ++place) {
        Collectable& icon = *icons[place];
        icon.findChild(kCountTag)->setPosition(icon.size().at({0.55f, -0.2f}));
        icon.setPosition(
            {static_cast<float>(first) + place * kIntroSpacing, holder.size().height * kIntroHeight});
        icon.setScale(kIntroScale);
        holder.addChild(&icon);
    }
}

void qova_GameLayer::playReadyGo() {
    playSound("ready");
}

void qova_GameLayer::playTargetMusic() {
    playSound("showTarget");
}

void qova_GameLayer::onFrameEvent(Armature&, const std::string& event) {
    if (event == "fly") {
        UserData::sharedUserData()->setPlaySkill(true);
        flyIntroTargets();
    } else if (event == "target_end") {
        endIntro();
    } else if (event == "completed_end") {
        introArmature->setVisible(false);
        scheduleOnce(&qova_GameLayer::ShowShock, 1);
        qova_SoundController::shareSoundController()->backgroundSound(music::kVictory);
    }
}

void qova_GameLayer::flyIntroTargets() {
    // The intro may have been taken down before its banner got this far.
    Node* holder = introArmature->findChild(kHolderTag);
    if (!holder) return;
    const std::vector<Node*> flyers = holder->children();

    for (std::size_t i = 0; i < targets_.size(); ++i) {
        Collectable& icon = *targets_[i];
        // Pieces leave one after another, at 0, 0.1 and 0.2 seconds. Of cells, the first leaves at
        // once and the others together 0.1 seconds later.
        const std::size_t turn = getTargetType() == TargetType::Cells ? std::min<std::size_t>(i, 1) : i;
        // The flyer is a child of the holder, so the panel icon's place has to be put into the
        // holder's coordinates.
        const Vec2 slot = holder->toLocal(icon.worldPosition());
        flyers[i]->run(sequence(delay(turn * kIntroStagger),
                                flight(flyers[i]->position(), slot, icon.getScaleFactor(), 0),
                                call([this, &icon] { targetMove(icon); }), removeSelf()),
                       kFlightTag);
    }
}

void qova_GameLayer::targetMove(Collectable& icon) {
    icon.setVisible(true);
    bump(icon);
    playSound("collect");
}

void qova_GameLayer::targetMove2(Node& flyer, Collectable& icon) {
    // Shown before the banner goes down, so that takeIntroDown doesn't take this icon for a late
    // one and bump it too. The bump below carries the call that leads to the start of play.
    icon.setVisible(true);
    takeIntroDown();
    flyer.removeFromParent();
    bump(icon, call([this] { showTargetCallBack(); }));
    playSound("collect");
}

// The icons go down with the banner, and any that is still on its way (on a tall screen, or when one lands
// as the last before the others) is shown in its place at once.
void qova_GameLayer::takeIntroDown() {
    for (Collectable* icon : targets_) {
        if (!icon->isVisible()) targetMove(*icon);
    }
    introArmature->setVisible(false);
    // Removing the holder also marks the intro as over: flyIntroTargets and endIntro do nothing
    // once it is gone, which keeps a later banner event from scheduling the start again.
    introArmature->removeChild(kHolderTag);
}

void qova_GameLayer::endIntro() {
    // Taken down already, by an icon that landed as its last, and play is under way.
    if (!introArmature->findChild(kHolderTag)) return;
    takeIntroDown();
    showTargetCallBack();
}

void qova_GameLayer::showTargetCallBack() {
    scheduleOnce(&qova_GameLayer::gameStart, 0.3f);
}

ActionPtr qova_GameLayer::flight(Vec2 from, Vec2 to, float scale, int lateness) const {
    // The curve leaves downwards, then swings sideways by a share of the horizontal distance that
    // depends on the direction. The speed is the same on any screen: 640 points on one 1280 high
    // take 0.6 seconds, and a lateness of 2 makes that 1.0.
    const Vec2 dip = from - Vec2(0, flyOffY);
    const Vec2 swing = dip + Vec2((to.x - from.x) * (from.x < to.x ? flyRight : flyLeft), 0);
    const float time =
        glm::distance(dip, to) / (director().visibleSize().height / kCrossingTime) + kLatenessStep * lateness;
    return together(eased(Ease::SineOut, bezierTo(time, from, swing, to)), scaleTo(time, scale));
}

Collectable* qova_GameLayer::wantingTarget(std::string_view key) const {
    // Where two icons ask for the same kind, the second gets its pieces once enough have been sent
    // to the first. Null means that nothing more of this kind is wanted.
    const auto found = std::ranges::find_if(
        targets_, [key](const Collectable* icon) { return icon->kindKey() == key && !isSatisfied(icon); });
    return found == targets_.end() ? nullptr : *found;
}

void qova_GameLayer::GameLayerRemoveObj(const qova_GameObj& piece) {
    showScore(piece);
    if (getTargetType() == TargetType::Boss) return sendToBoss(piece);
    Collectable* icon = getTargetType() == TargetType::Pieces ? wantingTarget(piece.kindKey()) : nullptr;
    if (!icon) return;

    // Of a line that lies across, the piece nearest to the target arrives first.
    const bool lastFirst = piece.position().x < icon->worldPosition().x && piece.getRemoveNumType() != 0;
    // In a line of 3, the piece numbered 1 gets a lateness of 1, or of 3 - 1 = 2 when the order is
    // turned round.
    sendToTarget(*pieceToShow(piece.kindKey(), piece.GetOBJ().colourNumber), piece, *icon,
                 lastFirst ? piece.getRemoveCount() - piece.getRemoveNum() : piece.getRemoveNum());
}

// A cleared cell goes to every icon of its kind that still wants one.
void qova_GameLayer::RemoveGrid(const qova_GameGrid& cell) {
    if (getTargetType() != TargetType::Cells) return;
    for (Collectable* icon : targets_) {
        if (icon->kindKey() != cell.kindKey() || isSatisfied(icon)) continue;
        const bool rightwards = cell.position().x < icon->worldPosition().x;
        sendToTarget(*cellToShow(cell.kindKey(), cell.GetGrid().colourNumber), cell, *icon,
                     rightwards ? cell.getRemoveIndex() : cell.getRemoveCount() - cell.getRemoveIndex());
    }
}

void qova_GameLayer::sendToTarget(Collectable& copy, const Collectable& original, Collectable& icon,
                                  int lateness) {
    // Counted before the flight, so that further pieces removed in the same move see the place as
    // taken. The label waits for moveCallback.
    icon.settargetNowNum2(icon.gettargetNowNum2() + 1);
    copy.setPosition(original.position());
    copy.setScale(original.getScaleFactor());
    addChild(&copy, kFlightZ, "flyTarget");
    // Positions pass between board, play layer and world unconverted, which relies on both layers
    // resting at the origin.
    copy.run(sequence(flight(copy.position(), icon.worldPosition(), icon.getScaleFactor(), lateness),
                      call([this, &icon] { moveCallback(icon); }), removeSelf()),
             kFlightTag);
}

void qova_GameLayer::moveCallback(Collectable& icon) {
    bump(icon);
    auto* count = icon.findChild<Label>(kCountTag);
    if (!count) return;
    icon.settargetNowNum(icon.gettargetNowNum() + 1);
    const int left = icon.gettargetNum() - icon.gettargetNowNum();
    // A target of 3 shows 2, then 1, and then the tick in place of a 0. Later landings find the
    // tick visible and leave without a second sound.
    if (left > 0) {
        count->setText(std::to_string(left));
        return playSound("collect");
    }
    Node& tick = *icon.findChild(kTickTag);
    if (tick.isVisible()) return;
    playSound("collect1");
    tick.setVisible(true);
    count->setVisible(false);
}

// The cells of a kind of which enough have been cleared are no longer in the player's way.
void qova_GameLayer::recoverToNormal() {
    if (getTargetType() != TargetType::Cells) return;
    for (const Collectable* icon : targets_) {
        if (!isSatisfied(icon)) continue;
        for (qova_GameGrid& cell : mapLayer->gridMatrix) {
            // Cells whose record names no follow-up are left as they are.
            if (!cell.GetGrid().followUp.empty() && cell.kindKey() == icon->kindKey()) cell.recoverToNormal();
        }
    }
}

bool qova_GameLayer::isTargetMet() const {
    switch (getTargetType()) {
        case TargetType::Score: return score >= levelType.targetScore;
        case TargetType::Pieces:
        // An empty list counts as met, so CheckGameState must not ask before play has started.
        case TargetType::Cells: return std::ranges::all_of(targets_, isSatisfied);
        case TargetType::Boss: return boss && boss->isDead();
        default: return false;
    }
}

bool qova_GameLayer::ObjIsComplete(std::string_view key) const {
    // False only on a level that collects pieces, once an icon of this kind has had enough sent to
    // it. A kind that isn't asked for gives true.
    return getTargetType() != TargetType::Pieces || std::ranges::none_of(targets_, [key](const auto* icon) {
               return icon->kindKey() == key && isSatisfied(icon);
           });
}

std::vector<qova_GameObj*> qova_GameLayer::GetTargetObjList() const {
    std::vector<qova_GameObj*> pieces;
    for (Collectable* icon : targets_) {
        // The cast leaves out cell icons. What is returned are the panel's own icons, not copies,
        // and those already satisfied are among them.
        if (auto* piece = dynamic_cast<qova_GameObj*>(icon)) pieces.push_back(piece);
    }
    return pieces;
}
