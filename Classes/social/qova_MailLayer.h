// The mailbox: what friends have sent the player, each answered with one tap (a life to a friend who asked
// for one, a life that a friend sent, which sends one back, or a life sent back). And the prompt for a player
// who is not logged in.
#pragma once

#include <cstdint>

#include "Classes/social/FriendList.h"
#include "Classes/social/qova_FacebookMgr.h"

class qova_MailLayer;

// One request. Its button works once; the next rebuild drops the row when the request has been answered.
class qova_MailInfo : public engine::Node {
public:
    static qova_MailInfo* create(std::int64_t senderId, std::string_view message, std::string_view objectId) {
        qova_MailInfo* row = engine::make<qova_MailInfo>();
        row->init(senderId, message, objectId);
        return row;
    }
    bool init(std::int64_t senderId, std::string_view message, std::string_view objectId);
    void SetMailLayer(qova_MailLayer* mailbox) { mailbox_ = mailbox; }
    void setRequestId(std::string requestId) { requestId_ = std::move(requestId); }

    // What the request asks for or brings decides which of these is the row's button.
    void send();
    void accept();
    // Hides the button. False when it had been used.
    bool takeButton();

private:
    std::string senderIdText_;
    std::int64_t senderId_ = 0;
    std::string requestId_;
    std::string objectId_;
    bool handled_ = false;
    engine::WeakPtr<engine::MenuItem> button_;
    engine::WeakPtr<qova_MailLayer> mailbox_;
};

// It reads the manager's mail again whenever the mail changes, also from inside a row's own tap.
class qova_MailLayer : public FriendListDialog {
public:
    static qova_MailLayer* create() { return engine::makeAndInit<qova_MailLayer>(); }
    bool init();
    void onEnter() override;
    void upMessage();

private:
    void buildList();

    std::vector<FB_MESSAGEINFO> requests_;
};

// For a player who is not logged in: connect, or close.
class qova_MailLayer2 : public ConnectPrompt {
public:
    static qova_MailLayer2* create() { return engine::makeAndInit<qova_MailLayer2>(); }
    bool init() { return ConnectPrompt::init("MAIL2_LAYOUT"); }
};
