/*
 * Lists the friends who can still be asked for a life today and sends the request, either to one
 * friend from a row's button or to all those ticked. Both ways end in AskLifeByFriends and then
 * close the dialog at once. While the dialog is on stage, a mail notice rebuilds the list from
 * fresh data. The second dialog here is a plain prompt whose buttons only close it.
 */
#include "Classes/social/qova_AskLife.h"

#include "Classes/app/Notes.h"
#include "Classes/app/Sound.h"
#include "Classes/app/UINameUtil.h"
#include "Classes/data/UserData.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "engine/scene/Label.h"

using namespace engine;

namespace {

constexpr const char* kRowPicture = "UI/Export/json/res/messages_panle_3.png";
constexpr const char* kRowAsk = "UI/Export/json/res/buylife_lifeicon.png";
constexpr float kRowShift = -2;
constexpr float kEdge = 10;
// So that the words keep clear of the picture and the button.
constexpr float kWordsScale = 0.85f;

// Each friend may be asked once a day.
std::vector<std::int64_t> friendsToAsk() {
    // A friend asked on day 100 is left out while today is 100 and returns on day 101. The loop
    // walks a copy of the friend list, so a change to the original cannot upset it.
    const UserData& user = *UserData::sharedUserData();
    const std::int64_t today = UserData::GetDayTime();
    std::vector<std::int64_t> ids;
    for (const FB_USERINFO& person : std::vector(qova_FacebookMgr::GetInstance()->m_vFriends)) {
        if (today >= user.GetLastAskMessageTime(std::to_string(person.m_llUserID)) + 1)
            ids.push_back(person.m_llUserID);
    }
    return ids;
}

}  // namespace

bool qova_AskInfo::init(std::int64_t friendId) {
    friendId_ = std::to_string(friendId);
    logDebug("asking friend {}", friendId_);
    Node& background = friends::addBackground(*this, kRowPicture);
    const float width = background.size().width;

    MenuItem* box = makeCheckBox();
    // Half the box's width plus kEdge leaves 10 points between the box and the row's left edge;
    // the ask button mirrors this on the right.
    friends::placeOn(*box, background, box->size().width / 2 + kEdge);
    const float frameWidth = pictures().get("UI/Export/json/res/head.png")->size().width;
    friends::addAvatar(background, 1.5f * frameWidth, friendId_, friends::Fallback::DefaultFace);

    Label* words = Label::create(UINameUtil::sharedUINameUtil()->getUIName("ask.row"), friends::kRowFont);
    words->setAlignment(Align::Centre);
    words->setColour(friends::kRowInk);
    words->setScale(kWordsScale);
    friends::placeOn(*words, background, width / 2 + 30);
    background.addChild(words);

    MenuItem* ask = friends::makeItem(kRowAsk, kRowAsk, {this, &qova_AskInfo::send});
    friends::placeOn(*ask, background, width - ask->size().width / 2 - kEdge);
    // Box and button share one menu at the background's origin, so the places given by placeOn
    // hold.
    friends::addMenu(background, {box, ask});
    return true;
}

// The dialog is stored twice: here, for send to close it, and in the base row, for unticking to
// clear the box that ticks them all.
void qova_AskInfo::SetAskLife(qova_AskLife* dialog) {
    dialog_ = dialog;
    setList(dialog);
}

void qova_AskInfo::send() {
    // Only the first tap sends; the flag is set before the request goes out.
    if (std::exchange(sent_, true)) return;
    // The request may refresh the list, and this row with it; the dialog is taken first.
    const WeakPtr<qova_AskLife> dialog = dialog_;
    qova_FacebookMgr::GetInstance()->AskLifeByFriends(friendId_);
    if (dialog) dialog->close();
}

bool qova_AskLife::init() {
    if (!loadLayout("ASDK_LAYOUT", {.in = "layou_in", .out = "layou_out"})) return false;
    bindButton("btn_close", &qova_AskLife::onClose);
    addSendButton([this] { ask(); });
    buildList({});
    setKeysEnabled(true);
    return true;
}

// Observing starts on entry and ends in FriendListDialog::onExit, so notices reach the dialog only
// while it is on stage.
void qova_AskLife::onEnter() {
    TickListDialog::onEnter();
    observe(note::kFacebookUpMessage, &qova_AskLife::upMessage);
}

void qova_AskLife::buildList(Vec2 origin) {
    const std::vector<std::int64_t> ids = friendsToAsk();
    std::vector<WeakPtr<TickRow>> rows;
    const Grid grid{.rows = static_cast<int>(ids.size()),
                    .rowHeight = pictures().get(kRowPicture)->size().height,
                    .shift = kRowShift,
                    .origin = origin};
    // Rows are made in index order, which gives tickedIds its order. The maker may capture locals
    // by reference because fillList calls it before returning.
    fillList(grid, [&](int index) {
        qova_AskInfo* row = qova_AskInfo::create(ids[index]);
        row->SetAskLife(this);
        rows.emplace_back(row);
        return row;
    });
    // Replaces the pointers to the former rows, so selectAll and tickedIds see only the new list.
    setRows(std::move(rows));
}

void qova_AskLife::upMessage() {
    Widget& oldList = find<Widget>("ListView_14");
    // The layout's own list serves only as a position for the new view, so it must not take
    // touches.
    oldList.setEnabled(false);
    // Every new row starts ticked, and the box that ticks them all stays as it was.
    buildList(oldList.position());
}

void qova_AskLife::ask() {
    // Guards against a second tap. With nobody ticked, no request is sent, yet the dialog still
    // closes.
    if (std::exchange(asked_, true)) return;
    if (const std::string ids = tickedIds(); !ids.empty())
        qova_FacebookMgr::GetInstance()->AskLifeByFriends(ids);
    close();
}

void qova_AskLife::close() {
    stopListening();
    removeFromParent();
}

bool qova_AskLife2::init() {
    if (!loadLayout("ASDK2_LAYOUT", {.in = "layou_in", .out = "layou_out"})) return false;
    // Keys are not switched on, so the inherited closing by key stays idle.
    bindButton("btn_close", &qova_AskLife2::onClose);
    bindButton("btn_send", &qova_AskLife2::onClose);
    return true;
}
