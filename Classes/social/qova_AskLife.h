// Asking friends for lives: the list of friends not yet asked today, the prompt for a player who is not
// logged in, and a prompt for a player out of lives. The life shop opens the first two.
#pragma once

#include <cstdint>

#include "Classes/social/FriendList.h"

class qova_AskLife;

// One friend in the list, with a button that asks that friend alone.
class qova_AskInfo : public TickRow {
public:
    static qova_AskInfo* create(std::int64_t friendId) {
        qova_AskInfo* row = engine::make<qova_AskInfo>();
        row->init(friendId);
        return row;
    }
    bool init(std::int64_t friendId);
    void SetAskLife(qova_AskLife* dialog);
    void send();

private:
    bool sent_ = false;
    engine::WeakPtr<qova_AskLife> dialog_;
};

// Every friend starts ticked, and one request goes to all those ticked. The list is built again whenever the
// mail changes, since an answered request stamps the friends it went to.
class qova_AskLife : public TickListDialog {
public:
    static qova_AskLife* create() { return engine::makeAndInit<qova_AskLife>(); }
    bool init();
    void onEnter() override;

    void upMessage();
    void ask();
    // Goes at once, without a sound or the clip for going.
    void close();

private:
    void buildList(engine::Vec2 origin);

    bool asked_ = false;
};

// For a player who is not logged in: connect, or close.
class qova_AskLife3 : public ConnectPrompt {
public:
    static qova_AskLife3* create() { return engine::makeAndInit<qova_AskLife3>(); }
    bool init() { return ConnectPrompt::init("ASK3_LAYOUT"); }
};

// Out of lives, with the way to friends who have some. Both its buttons only close it, no key does, and
// nothing opens it.
class qova_AskLife2 : public SocialDialog {
public:
    static qova_AskLife2* create() { return engine::makeAndInit<qova_AskLife2>(); }
    bool init();
};
