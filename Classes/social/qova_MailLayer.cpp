/*
 * Fills the mailbox from the manager's messages, one row for each, and fills it again whenever
 * kFacebookUpMessage arrives. A row picks its button from the request's object id: a life that was
 * given or returned leads to accept, anything else to send. Both handlers pass through takeButton
 * first, so that a row answers at most once, and then hand the request id and the sender's id to
 * the manager. The layer keeps no record of answers itself but asks the manager while it builds.
 */
#include "Classes/social/qova_MailLayer.h"

#include "Classes/app/Notes.h"
#include "Classes/app/ReleaseSettings.h"
#include "Classes/app/StringUtil.h"
#include "Classes/app/UINameUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/render/Picture.h"
#include "engine/scene/Label.h"

using namespace engine;

namespace {

constexpr const char* kRowPicture = "UI/Export/json/res/messages_panle_3.png";
constexpr float kEdge = 10;
constexpr float kWordsScale = 0.75f;
// Between the frame and the button.
constexpr float kWordsWidth = 190;
constexpr float kRowShift = -6;
constexpr Vec2 kListOrigin{10, 0};

qova_FacebookMgr& social() {
    return *qova_FacebookMgr::GetInstance();
}

bool bringsALife(std::string_view objectId) {
    return objectId == LIFE_GIFT_OBJECT_ID || objectId == LIFE_REPLY_OBJECT_ID;
}

}  // namespace

// The request id is not among the arguments. It stays empty until buildList calls setRequestId
// right after create, and both answers need it.
bool qova_MailInfo::init(std::int64_t senderId, std::string_view message, std::string_view objectId) {
    senderId_ = senderId;
    senderIdText_ = std::to_string(senderId);
    objectId_ = objectId;
    logDebug("mail from {}", senderIdText_);
    Node& background = friends::addBackground(*this, kRowPicture);
    const float width = background.size().width;

    const float frameWidth = pictures().get("UI/Export/json/res/head.png")->size().width;
    friends::addAvatar(background, frameWidth / 2 + 20, senderIdText_, friends::Fallback::DefaultFace);

    Label* words = Label::create(message, friends::kRowFont);
    // The line width is divided by the scale that is applied below: 190 / 0.75 is about 253, which
    // shows as 190 once the label has shrunk.
    words->setLineWidth(kWordsWidth / kWordsScale);
    words->setAlignment(Align::Centre);
    words->setColour(friends::kRowInk);
    words->setScale(kWordsScale);
    friends::placeOn(*words, background, width / 2 - 30);
    background.addChild(words);

    const bool receives = bringsALife(objectId_);
    const std::string look =
        receives ? "UI/Export/json/res/messages_btn_receive" : "UI/Export/json/res/messages_btn_send";
    MenuItem* button = friends::makeItem(look + ".png", look + "2.png",
                                         {this, receives ? &qova_MailInfo::accept : &qova_MailInfo::send});
    friends::placeOn(*button, background, width - button->size().width / 2 - kEdge);
    friends::addMenu(background, {button});
    button_ = button;
    return true;
}

// The flag is set and its old value tested in one step, so the first call gives true and later
// ones false. It is kept apart from the button, which is only weakly held and may be gone.
// buildList ignores the result and calls this just to use the row up in advance.
bool qova_MailInfo::takeButton() {
    if (std::exchange(handled_, true)) return false;
    if (button_) {
        button_->setEnabled(false);
        button_->setVisible(false);
    }
    return true;
}

// Each answer may rebuild the mailbox before it returns, so nothing of the row is touched after it.
void qova_MailInfo::send() {
    if (takeButton()) social().AgreeSendFriends(requestId_, senderIdText_);
}

// A gift is answered with a life in return and posts kLifeModify; a life sent back goes to Agree2
// and posts nothing here.
void qova_MailInfo::accept() {
    if (!takeButton()) return;
    if (objectId_ == LIFE_GIFT_OBJECT_ID) {
        social().ReplySendFriends(requestId_, senderIdText_);
        notifications().post(note::kLifeModify);
    } else {
        social().Agree2(requestId_, senderIdText_);
    }
}

bool qova_MailLayer::init() {
    if (!loadLayout("MAIL_LAYOUT", {.in = "layou_in", .out = "layou_out"})) return false;
    bindButton("btn_close", &qova_MailLayer::onClose);
    buildList();
    setKeysEnabled(true);
    return true;
}

void qova_MailLayer::onEnter() {
    FriendListDialog::onEnter();
    observe(note::kFacebookUpMessage, &qova_MailLayer::upMessage);
}

void qova_MailLayer::upMessage() {
    buildList();
}

void qova_MailLayer::buildList() {
    // The layer works on its own copy, so the indexes handed to the rows below stay valid even if
    // the manager's list changes meanwhile.
    requests_ = social().m_vMessages;
    const Grid grid{.rows = static_cast<int>(requests_.size()),
                    .rowHeight = pictures().get(kRowPicture)->size().height,
                    .shift = kRowShift,
                    .origin = kListOrigin};
    fillList(grid, [this](int index) {
        const FB_MESSAGEINFO& request = requests_[index];
        qova_MailInfo* row =
            qova_MailInfo::create(request.m_llFromID, request.m_strMessage, request.m_strObjectID);
        row->SetMailLayer(this);
        row->setRequestId(request.m_strMessageID);
        // Its answer is on its way, or the network has yet to delete it.
        if (social().isAnswered(request.m_strMessageID)) row->takeButton();
        return row;
    });
    // The count covers the whole list, also rows whose button is already hidden: three requests
    // with one answered still show 3.
    const std::string pattern = UINameUtil::sharedUINameUtil()->getUIName("mail.count");
    setText("label_SelectAll", fillPattern(pattern, static_cast<int>(requests_.size())));
}
