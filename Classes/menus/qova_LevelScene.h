// The level map: a scrolling grid of level buttons under the bar of lives and gold. It also runs the life
// clock. Every visit builds a new one.
#pragma once

#include "Classes/app/Property.h"
#include "engine/animation/Armature.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

class qova_LevelScene : public engine::Layer {
public:
    // The arguments have no effect.
    static engine::Scene* scene(int level, bool, bool);
    // With a map that opens the selected level's dialog by itself.
    static engine::Scene* autoSelectScene();
    // With the map laid out in pages (qova_LevelScene_Pages.cpp). No screen opens it.
    static engine::Scene* pagedScene();
    static qova_LevelScene* create() { return engine::makeAndInit<qova_LevelScene>(); }
    // The newest map. When there is none, one that nobody sees and that lasts for this frame.
    static qova_LevelScene* GetInstance();
    bool init();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onKeyReleased(engine::Key key) override;

    void setIsAutoSelectLevel(bool selects) { autoSelects_ = selects; }
    // These open a level's dialog on the map. The second also clicks and selects the level, as a button
    // would.
    void doPlayGame(int level);
    void onPlay(int level);
    void onBack();

    // Handlers for armatures that are put on the map.
    void onAnimationEvent(engine::Armature& armature, engine::MovementEvent, const std::string& movement);
    void onFrameEvent(engine::Armature&, const std::string& event);

    void goldModify();
    void lifeModify();
    void showUnlimitedLives();
    void setbuyLifeEnable();
    // The button is null when a notification asks.
    void onAddLives(engine::Node* button);
    void onAddGold(engine::Node* button);

    // The paged map's (qova_LevelScene_Pages.cpp). Adds the picture of that page and its decorations, once; a
    // page outside the map is ignored.
    void addBgByPage(int page);
    // Puts the selected level, or else the newest, in the middle of the screen.
    void scroll2LastPos();
    // The decorations of that page, on the node of its picture.
    void initEnvAnim(engine::Node& node, int page);

    // The offers (qova_LevelScene_Offers.cpp). Opens the new-player pack's offer over the map.
    void showNewbie();
    // Pack 10 has been credited, and its boosters with it: the map shows them arriving, the first time.
    void NewbieOK();
    // Opens the popup that pays for connecting to the social network, unless that has been paid; then it
    // offers the new-player pack instead, from level 18 on. Nothing when `flag` is false.
    void InitFaceBookAwardLayer(bool flag);
    // The new-player pack's icon is built with the column of offers, so this has nothing left to do.
    void InitNewbie(bool) {}

    // The bar along the bottom (qova_LevelScene_Bottom.cpp). The map's set-up does not build it.
    void InitBottom();
    void onPet();
    void onInvite();
    void onMail();
    // With the pet's id; 0 means the squirrel.
    void openPetLayout(int pet);

    // The column of offers at the right (qova_LevelScene_Promotions.cpp): the daily sign-in always, and with
    // `flag` the new-player pack and today's sale. The map's set-up does not build it either.
    void InitSalesPromotion(bool flag);
    // `open` is 1 while today's sign-in is still to be made.
    void getRes(int open);
    void OnRewardsLayer();
    void ClearBtnClickNum() { clickGuard_ = 0; }
    void NewbieCallback(engine::Widget&, engine::TouchPhase phase);
    void SalesPromotionIconCallback(engine::Widget&, engine::TouchPhase phase);
    // Today's sale has no pop-up of its own on the map, so what would open it does nothing.
    void OnSalesPromotion() {}
    void enableSalesPromotionIcon(bool on);
    void countBackwardsSalesPromotion();
    void SalesPromotionSuc();
    void openSalesPromotionFromNoPower();
    void openSalesPromotionFromNoBuy();

    // Purchases and rewards (qova_LevelScene_Shops.cpp).
    // A rewarded video has been watched. On a map that is not on the screen, the gold comes at once.
    void showVideoCallBack();
    void onFrameEvent2(engine::Armature&, const std::string& event);
    void purcoinAnimCB();
    // With the height from which the heart flies.
    void purLifeSucc(int height);
    void purLifeAnimCB();
    void purchaseSucc();
    void initUnlimitedLifeStatus();
    void playAddCoinsTextAnimation();

    // While it is above 0 the map's buttons do nothing.
    PROPERTY(int, getClickGuard, setClickGuard, clickGuard_) = 0;
    // Holds the pictures of a map that is laid out in pages. The grid has none.
    PROPERTY(engine::WeakPtr<engine::Node>, getPageBackground, setPageBackground, pageBackground_);

    void blockInput();
    void observeNotes();
    void UpScrollViewMsg(int signedPage);
    void sound_In();
    void swishSoon();

    void unlockNewLevelCallback();
    void openPlayLayout();
    void unlockNewLevelAnim();
    void levelUnlockEnd() { unlockNewLevelCallback(); }
    void starRateEnd() { unlockNewLevelAnim(); }

    void transformOut();
    void transformOutCallback();
    void transfromToMainScene();
    void toMainSceneCallBack();

    // qova_LevelScene_Grid.cpp
    void InitBG();
    void changeMapZorder(int level);
    // Shows the backdrop and the name of the chapter in the middle of the window, fading from the last.
    void followChapter(float);

    // qova_LevelScene_Pages.cpp
    void InitPages();

    // qova_LevelScene_TopBar.cpp
    void InitTop();
    engine::MenuItem* makeLifePanel();
    engine::MenuItem* makeGoldPanel();
    // False when the tap is to be ignored.
    bool answerShopTap(engine::Node* button);
    void VideoFree();

    // qova_LevelScene_Rewards.cpp
    // At a level that the rating table marks, unless the player has rated or was asked there. True when it
    // opened the prompt.
    bool offerRating();

    // qova_LevelScene_Lives.cpp
    void InitTopData();
    void startLifeRecoveryTimer();
    void lifeRecoverTimer();
    void showUnlimitedTimeLeft();
    void endUnlimitedLives();
    void countDownToNextLife();
    void showFullBar();

    // qova_LevelScene_Shops.cpp
    void observeShopNotes();
    void observeOfferNotes();
    // Sounds a dialog that opens from the map.
    void soundOpening();
    // Holds the map's buttons for a moment after an entry of the column has been used.
    void guardClicks();
    void blockForFlight();
    void unblockAfterFlight();

    static constexpr float kTimerScale = 0.6f;
    static inline engine::WeakPtr<qova_LevelScene> current_;

    bool autoSelects_ = false;
    bool isPaged_ = false;
    bool entryChainDone_ = false;
    bool busy_ = false;
    bool leaving_ = false;
    bool newPlayerPackShown_ = false;
    // Hearts on their way to the top bar, whose lives the bar does not show yet.
    int refillsInFlight_ = 0;

    engine::RefPtr<engine::ScrollView> scrollView_;
    // The grid's chapter backdrops, the newest on top, and the heading that names the chapter.
    engine::RefPtr<engine::Node> backdrops_;
    engine::RefPtr<engine::Text> chapterName_;
    int chapterInView_ = 0;
    // Null until the map has entered.
    engine::RefPtr<engine::Label> livesLabel_;
    engine::RefPtr<engine::Slider> lifeBar_;
    engine::RefPtr<engine::Label> timerLabel_;
    engine::RefPtr<engine::Label> goldLabel_;
    engine::RefPtr<engine::MenuItem> addLivesButton_;
    engine::RefPtr<engine::MenuItem> freeCoinsButton_;
    // Only while the column of offers has a sale.
    engine::RefPtr<engine::Label> saleCountdown_;
};
