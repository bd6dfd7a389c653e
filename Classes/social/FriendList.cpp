/*
 * Builds the rows, avatars, tick boxes and scrolling grid that the friend dialogs share, and
 * handles how those dialogs close. A dialog calls fillList with a row maker, then hands its rows
 * to setRows, so that the box for all and the send button can reach them. Ticks flow both ways:
 * selectAll sets the rows through ChangeTo, while a row unticked by hand calls back to
 * NoSelectAll. Rows, ticks and the view are held weakly, so a rebuilt list leaves empty pointers
 * that are skipped.
 */
#include "Classes/social/FriendList.h"

#include "Classes/app/MenuEx.h"
#include "Classes/app/Sound.h"
#include "Classes/app/UIUtil.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "engine/render/Picture.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace friends {
namespace {

constexpr const char* kFrame = "UI/Export/json/res/head.png";
constexpr const char* kDefaultFace = "UI/Export/json/res/head_03.png";
constexpr const char* kCheckBox = "UI/Export/json/res/setting_ckb.png";
constexpr const char* kTick = "UI/Export/json/res/setting_on.png";
constexpr float kFrameLift = 3;
// The opening of the frame, which the network's pictures of 50 points fill at one and a half times their
// size.
constexpr float kFaceSize = 75;

Sprite& centreTick(Node& box) {
    Sprite* tick = Sprite::create(kTick);
    tick->setPosition(box.size().centre());
    box.addChild(tick);
    return *tick;
}

}  // namespace

// The row must be sized before the background is placed, since the middle is taken from the row's
// own size.
Node& addBackground(Node& row, std::string_view picture) {
    Sprite* background = Sprite::create(picture);
    row.setSize(background->size());
    row.setAnchor(kCentre);
    background->setPosition(row.size().centre());
    row.addChild(background);
    return *background;
}

// The position is in the background's own space, so the node has to be its child, or sit in a menu
// that addMenu put there.
void placeOn(Node& node, const Node& background, float x, float lift) {
    node.setPosition({x, background.size().height / 2 + lift});
}

void addAvatar(Node& background, float x, std::string_view id, Fallback fallback) {
    // Over the default face, and under a picture that has come, which fits its opening.
    constexpr int kFrameZ = 1;
    Sprite* frame = Sprite::create(kFrame);
    placeOn(*frame, background, x, kFrameLift);
    background.addChild(frame, kFrameZ);
    // The picture may not have arrived yet, or the network may have sent something else in its place.
    if (PicturePtr picture = qova_FacebookMgr::GetInstance()->findAvatar(id)) {
        Sprite* face = Sprite::create(std::move(picture));
        const Size size = face->size();
        // Scales by the longer side, so the whole picture fits: 50 by 50 gets 1.5, and 100 by 50
        // gets 0.75. The 1.0 keeps an empty picture from dividing by zero.
        face->setScale(kFaceSize / std::max({size.width, size.height, 1.0f}));
        face->setPosition(frame->position());
        background.addChild(face, kFrameZ + 1);
    } else if (fallback == Fallback::DefaultFace) {
        Sprite* face = Sprite::create(kDefaultFace);
        face->setPosition(frame->position());
        background.addChild(face, kFrameZ - 1);
    }
}

MenuItem* makeItem(std::string_view picture, std::string_view pressed, MenuItem::ActivateHandler action) {
    return UIUtil::sharedUIUtil()->createMenuItemSpriteBySprite(Sprite::create(picture),
                                                                Sprite::create(pressed), std::move(action));
}

void addMenu(Node& parent, std::initializer_list<MenuItem*> items) {
    MenuEx* menu = MenuEx::create();
    // At the parent's origin, so that item positions worked out in the parent's space hold
    // unchanged inside the menu.
    menu->setPosition({});
    for (MenuItem* item : items) menu->addChild(item);
    parent.addChild(menu);
}

}  // namespace friends

void FriendListDialog::fillList(const Grid& grid, const RowMaker& makeRow) {
    constexpr float kMargin = 10;
    // The old view goes first, and its rows with it unless something else holds them.
    if (view_) view_->removeFromParent();
    const Size area = listArea().size();
    // Rounds up, so a part-filled last line still counts: 7 rows in 3 columns make 3 lines. The
    // column count must be at least 1.
    const int lines = (grid.rows + grid.columns - 1) / grid.columns;
    Node* content = Node::create();
    content->setSize({area.width, static_cast<float>(lines) * grid.rowHeight + 2 * kMargin});
    // Heights count from the bottom. Three lines of 100 points make a content of 320, with row
    // middles at 260, 160 and 60.
    const float top = content->size().height - grid.rowHeight / 2 - kMargin;
    for (int index = 0; index < grid.rows; ++index) {
        const int column = index % grid.columns;
        const int line = index / grid.columns;
        Node* row = makeRow(index);
        // Each row stands in the middle of its column: in an area 600 wide, three columns put them
        // at 100, 300 and 500 before the shift.
        row->setPosition(
            {area.width * static_cast<float>(2 * column + 1) / static_cast<float>(2 * grid.columns) +
                 grid.shift,
             top - static_cast<float>(line) * grid.rowHeight});
        content->addChild(row);
    }

    ScrollView* view = ScrollView::create();
    view->setSize(area);
    view->setContent(content);
    view->setBounces(true);
    view->setDirection(ScrollDirection::Vertical);
    view->setPosition(grid.origin);
    // The first row at the top.
    view->setOffset({0, area.height - content->size().height});
    listArea().addChild(view);
    view_ = view;
}

void SocialDialog::onClose() {
    playSound("btnClick");
    close();
}

void SocialDialog::onKeyReleased(Key) {
    // A key pressed while the closing clip runs must not start the closing again.
    if (!isLeaving()) onClose();
}

void SocialDialog::onExit() {
    stopClip("layou_in");
    stopClip("layou_out");
    Dialog::onExit();
}

void FriendListDialog::onExit() {
    // Observing ends before the base class tears down, so no notice can rebuild the list of a
    // dialog that is going.
    notifications().stopObserving(*this);
    SocialDialog::onExit();
}

void TickRow::ChangeSelect() {
    const bool wasSelected = selected_;
    ChangeTo(!wasSelected);
    if (wasSelected && list_) list_->NoSelectAll();
}

// Does not report to the list, which lets selectAll set row after row without NoSelectAll clearing
// its box midway.
void TickRow::ChangeTo(bool selected) {
    selected_ = selected;
    if (tick_) tick_->setVisible(selected);
}

MenuItem* TickRow::makeCheckBox() {
    MenuItem* box = friends::makeItem(friends::kCheckBox, friends::kCheckBox, {this, &TickRow::ChangeSelect});
    tick_ = &friends::centreTick(*box);
    return box;
}

// Flips the box's own state, not that of the rows: after one row is unticked by hand the box is
// off, so the next tap ticks every row again.
void TickListDialog::selectAll() {
    allSelected_ = !allSelected_;
    if (allTick_) allTick_->setVisible(allSelected_);
    for (const WeakPtr<TickRow>& row : rows_) {
        if (row) row->ChangeTo(allSelected_);
    }
}

void TickListDialog::NoSelectAll() {
    allSelected_ = false;
    if (allTick_) allTick_->setVisible(false);
}

std::string TickListDialog::tickedIds() const {
    std::string ids;
    for (const WeakPtr<TickRow>& row : rows_) {
        // Rows destroyed since setRows are passed over. With none ticked the result is empty,
        // which callers can test before sending.
        if (!row || !row->isSelected()) continue;
        if (!ids.empty()) ids += ',';
        ids += row->friendId();
    }
    return ids;
}

void TickListDialog::addSendButton(std::function<void()> onSend) {
    Node& panel = find("asklife_panel");
    // Hides and disables the layout's marker, then turns its world position into the panel's
    // space, where the menu's items are placed.
    const auto standIn = [&](std::string_view name) {
        Widget& marker = find<Widget>(name);
        marker.setVisible(false);
        marker.setEnabled(false);
        marker.setTouchEnabled(false);
        return panel.toLocal(marker.worldPosition());
    };
    MenuItem* send = friends::makeItem("UI/Export/json/res/invites_btn_send.png",
                                       "UI/Export/json/res/invites_btn_send2.png",
                                       {this, [onSend = std::move(onSend)](MenuItem&) { onSend(); }});
    send->setPosition(standIn("btn_ask"));
    MenuItem* box =
        friends::makeItem(friends::kCheckBox, friends::kCheckBox, {this, &TickListDialog::selectAll});
    box->setPosition(standIn("ckb_SelectAll"));
    // Shown from the start, in step with allSelected_, which begins as true.
    allTick_ = &friends::centreTick(*box);
    friends::addMenu(panel, {send, box});
}

bool ConnectPrompt::init(std::string_view layoutName) {
    if (!loadLayout(layoutName, {.in = "layou_in", .out = "layou_out"})) return false;
    bindButton("btn_close", &ConnectPrompt::onClose);
    bindButton("btn_connect", &ConnectPrompt::onSend);
    setKeysEnabled(true);
    return true;
}

void ConnectPrompt::onSend() {
    qova_FacebookMgr::GetInstance()->Login();
    playSound("btnClick2");
    stopListening();
    // Comes last, since leaving the parent may destroy the dialog.
    removeFromParent();
}
