/*
 * Runs a popup that invites the player to log in, or pays a one-time reward to one who already
 * has. It appears just after entry, and its ways out meet in leave, which plays the hiding clip
 * and passes the chosen next step to finish. That step is nothing, a fresh popup after a login, or
 * the newcomer offer. The store keeps whether a logged-in player has seen it, and the promotion
 * data whether the reward was taken.
 */
#include "Classes/social/qova_FaceBookAwardLayer.h"

#include "Classes/app/Notes.h"
#include "Classes/app/Sound.h"
#include "Classes/app/UINameUtil.h"
#include "Classes/data/UserData.h"
#include "Classes/economy/qova_NewbieLayer.h"
#include "Classes/economy/qova_PromotionData.h"
#include "Classes/social/qova_FacebookMgr.h"
#include "Classes/tutorial/qova_OverlayLayer.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Notifications.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

// Set once the popup has been seen by a player who is logged in: a later login brings it back no more.
constexpr const char* kOfferedToPlayer = "LEVEL_SCENE_GETCOINS";
constexpr float kRestAfterShow = 0.5f;

}  // namespace

// On false nothing was added to the parent, so the caller has no popup to wait for.
bool qova_FaceBookAwardLayer::open(Node& parent, int z) {
    qova_FaceBookAwardLayer* popup = create();
    if (!popup) return false;
    popup->setSize(director().visibleSize());
    parent.addChild(popup, z, kName);
    return true;
}

bool qova_FaceBookAwardLayer::init() {
    UINameUtil::sharedUINameUtil()->initData();
    if (!loadLayout("FACEBOOK_AWARD_LAYOUT", {})) return false;
    // Hidden until show runs, so the layout is not seen before its opening clip starts.
    layout().setVisible(false);
    handleTouches(Swallow::Yes);
    setKeysEnabled(true);
    return true;
}

void qova_FaceBookAwardLayer::onEnter() {
    Dialog::onEnter();
    observe(note::kNoInternet, [this](int) { leave(Then::Nothing); });
    observe(note::kFacebookLogin, &qova_FaceBookAwardLayer::onLogin);
    run(sequence(delay(0), call([this] { show(); })));
    bindButtons();
}

void qova_FaceBookAwardLayer::show() {
    // A notice can make the popup leave before this delayed call comes.
    if (isLeaving()) return;
    playClip("show");
    layout().setVisible(true);
    // The looping clip waits for the opening one and must not start once the popup is leaving, or
    // it would disturb the hiding clip whose end calls finish.
    layout().run(sequence(delay(kRestAfterShow), call([this] {
                              if (!isLeaving()) Timeline::of(layout()).play("static", {}, Looping::Yes);
                          })));
}

void qova_FaceBookAwardLayer::bindButtons() {
    bindButton("Button_Close", [this] { leave(Then::Offers); });
    const bool loggedIn = qova_FacebookMgr::GetInstance()->IsLogin();
    find("Button_Connect").setVisible(!loggedIn);
    find("Button_Getcoins").setVisible(loggedIn);
    setText("Label_words",
            UINameUtil::sharedUINameUtil()->getUIName(loggedIn ? "connect.thanks" : "connect.invite"));
    if (loggedIn) {
        // Set here so that onLogin reopens the popup once at most: the reopened one finds the
        // player logged in and sets it.
        store().setBool(kOfferedToPlayer, true);
        bindButton("Button_Getcoins", &qova_FaceBookAwardLayer::onReward);
    } else {
        find<Widget>("Button_Connect").setTouchEnabled(true);
        bindButton("Button_Connect", [] { qova_FacebookMgr::GetInstance()->Login2(); });
    }
}

// Once the reward is taken no button acts any more, so it is paid once however often it is tapped.
void qova_FaceBookAwardLayer::onReward() {
    // If the reward was taken before, the button just leaves for the offers.
    if (!promotions().isFaceBookAward()) {
        UserData& user = *UserData::sharedUserData();
        {
            // The reward and the mark that it was taken are saved together, so it is never paid twice.
            const engine::Store::Batch reward;
            promotions().setFaceBookAward(true);
            user.SetUserGold(user.GetUserGold() + kReward);
        }
        playSound("btnClick");
        // Sent after the batch's scope has ended, so listeners that read the gold find the new
        // sum.
        notifications().post(note::kGoldModify);
        notifications().post(note::kPurchaseSucc);
        notifications().post(note::kShowAddCoinsAnimation);
    }
    leave(Then::Offers);
}

void qova_FaceBookAwardLayer::onLogin() {
    if (!isLeaving() && !store().getBool(kOfferedToPlayer)) leave(Then::Reopen);
}

void qova_FaceBookAwardLayer::onKeyReleased(Key key) {
    if (key == Key::Back) leave(Then::Offers);
}

void qova_FaceBookAwardLayer::leave(Then then) {
    // The first call decides what follows; later ones are ignored, so finish is booked once.
    if (isLeaving()) return;
    stopListening();
    playSound("btnClick2");
    Timeline::of(layout()).switchTo("hide", {this, [this, then] { finish(then); }}, Looping::No);
}

void qova_FaceBookAwardLayer::finish(Then then) {
    // The parent is fetched before removal, since afterwards the popup has none, and the offer
    // still needs it.
    Node& scene = *parent();
    removeFromParent();
    if (then == Then::Reopen) {
        open(*director().runningScene(), kReopenedZ);
        return;
    }
    if (then != Then::Offers) return;
    const UserData& user = *UserData::sharedUserData();
    // The offer needs both the unlocked level and a player for whom GetIsNewbie is false.
    if (user.GetUnlockLevel() >= qova_NewbieLayer::kFirstOfferedLevel && !user.GetIsNewbie())
        qova_NewbieLayer::open(scene);
}

void qova_FaceBookAwardLayer::onExit() {
    Timeline::of(layout()).stopAll();
    promotions().setShowFaceBookLoginAwardLayer(false);
    Dialog::onExit();
    // A story that waited under the popup takes its taps again.
    Scene* running = director().runningScene();
    // There may be no running scene or no story in it; then nothing is switched back on.
    if (auto* story =
            running ? running->findChild<qova_OverlayLayer>(qova_OverlayLayer::kStoryName) : nullptr)
        story->setFlag(true);
}
