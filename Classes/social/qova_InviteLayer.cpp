#include "Classes/social/qova_InviteLayer.h"

#include "Classes/social/qova_FacebookMgr.h"
#include "engine/render/Picture.h"
#include "engine/scene/Label.h"

using namespace engine;

namespace {

constexpr const char* kRowPicture = "UI/Export/json/res/invites_panle_1.png";
constexpr const char* kNameFont = "UI/Export/json/res/text_font.ttf";
constexpr float kNameSize = 26;
constexpr Size kNameBox{100, 60};
constexpr float kNameShift = 15;
constexpr float kEdge = 10;
constexpr Vec2 kListOrigin{3, 0};

}  // namespace

bool qova_FriendInfo::init(std::string_view friendId, std::string_view name) {
    friendId_ = friendId;
    Node& background = friends::addBackground(*this, kRowPicture);
    const Size size = background.size();

    const float frameWidth = pictures().get("UI/Export/json/res/head.png")->size().width;
    friends::addAvatar(background, frameWidth / 2 + kEdge, friendId_, friends::Fallback::EmptyFrame);

    // In a box of its own, from the top down, so that a long name takes two lines.
    Label* label = Label::createFromFace(name, kNameFont, kNameSize);
    label->setLineWidth(kNameBox.width);
    label->setAlignment(Align::Centre);
    label->setColour(friends::kRowInk);
    // A name that takes more than two lines has a word too long for the box: on one line, it shrinks to fit.
    if (label->size().height > kNameBox.height) {
        label->setLineWidth(0);
        label->setScale(kNameBox.width / label->size().width);
    }
    const float top = size.height / 2 + kNameBox.height / 2;
    label->setAnchor({0.5f, 1});
    label->setPosition({size.width / 2 + kNameShift, top});
    background.addChild(label);

    MenuItem* box = makeCheckBox();
    friends::placeOn(*box, background, size.width - box->size().width / 2 - kEdge);
    friends::addMenu(background, {box});
    return true;
}

void qova_FriendInfo::setInviteLayer(qova_InviteLayer* dialog) {
    setList(dialog);
}

bool qova_InviteLayer::init() {
    const bool loaded = loadLayout("INVITE_LAYOUT", {.in = "layou_in", .out = "layou_out"});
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
    return loaded;
}

void qova_InviteLayer::send() {
    // Also with nobody ticked, and again at every tap.
    qova_FacebookMgr::GetInstance()->SendInviteFriends(tickedIds());
}
