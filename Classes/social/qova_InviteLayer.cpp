#include "Classes/social/qova_InviteLayer.h"

#include "Classes/app/StringUtil.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "engine/render/Picture.h"
#include "engine/scene/Label.h"

using namespace engine;

namespace {

constexpr const char* kRowPicture = "UI/Export/json/res/invites_panle_1.png";
constexpr const char* kNameFont = "UI/Export/json/res/text_font.ttf";
constexpr float kNameSize = 26;
constexpr float kNameGap = 4;
constexpr float kNameLift = 3;
constexpr float kEdge = 10;
constexpr Vec2 kListOrigin{3, 0};
// Two lines may be made this much smaller for their longest word to fit.
constexpr float kSmallestTwoLineScale = 0.7f;

// Between the frame and the box. A long name takes two lines between its words, a little smaller where its
// longest word would not fit; one that cannot be broken so shrinks onto one line.
void fitName(Label& label, std::string_view name, float width) {
    const Size oneLine = label.size();
    if (oneLine.width <= width) return;
    if (name.find(' ') != std::string_view::npos) {
        float longestWord = 0;
        for (const std::string& word : StringUtil::split(name, " ")) {
            longestWord =
                std::max(longestWord, Label::createFromFace(word, kNameFont, kNameSize)->size().width);
        }
        // A point to spare, so that the longest word is never broken.
        const float scale = std::min(1.0f, width / (longestWord + 1));
        label.setLineWidth(width / scale);
        if (scale >= kSmallestTwoLineScale && std::round(label.size().height / oneLine.height) <= 2)
            return label.setScale(scale);
        label.setLineWidth(0);
    }
    label.setScale(width / oneLine.width);
}

}  // namespace

bool qova_FriendInfo::init(std::string_view friendId, std::string_view name) {
    friendId_ = friendId;
    Node& background = friends::addBackground(*this, kRowPicture);
    const Size size = background.size();

    const float frameWidth = pictures().get("UI/Export/json/res/head.png")->size().width;
    friends::addAvatar(background, frameWidth / 2 + kEdge, friendId_, friends::Fallback::EmptyFrame);

    MenuItem* box = makeCheckBox();
    const float boxLeft = size.width - box->size().width - kEdge;
    friends::placeOn(*box, background, boxLeft + box->size().width / 2);

    const float nameLeft = kEdge + frameWidth + kNameGap;
    const float nameWidth = boxLeft - kNameGap - nameLeft;
    Label* label = Label::createFromFace(name, kNameFont, kNameSize);
    label->setAlignment(Align::Centre);
    label->setColour(friends::kRowInk);
    fitName(*label, name, nameWidth);
    friends::placeOn(*label, background, nameLeft + nameWidth / 2, kNameLift);
    background.addChild(label);

    friends::addMenu(background, {box});
    return true;
}

void qova_FriendInfo::setInviteLayer(qova_InviteLayer* dialog) {
    setList(dialog);
}

bool qova_InviteLayer::init() {
    if (!loadLayout("INVITE_LAYOUT", {.in = "layou_in", .out = "layou_out"})) return false;
    bindButton("btn_close", &qova_InviteLayer::onClose);
    const std::vector<FB_INVITABLEINFO> people = qova_FacebookMgr::GetInstance()->m_vInvitableFriends;
    std::vector<WeakPtr<TickRow>> rows;
    const Grid grid{.rows = static_cast<int>(people.size()),
                    .columns = 2,
                    .rowHeight = pictures().get(kRowPicture)->size().height,
                    .origin = kListOrigin};
    fillList(grid, [&](int index) {
        qova_FriendInfo* row = qova_FriendInfo::create(people[index].m_strUserID, people[index].m_strName);
        row->setInviteLayer(this);
        rows.emplace_back(row);
        return row;
    });
    setRows(std::move(rows));
    addSendButton([this] { send(); });
    setKeysEnabled(true);
    return true;
}

void qova_InviteLayer::send() {
    // Also with nobody ticked, and again at every tap.
    qova_FacebookMgr::GetInstance()->SendInviteFriends(tickedIds());
}
