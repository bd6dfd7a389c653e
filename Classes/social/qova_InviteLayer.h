// Invites friends who do not play yet, two to a line, every one ticked at first. Each tap on the button
// sends one invitation to all those ticked, and the dialog stays open.
#pragma once

#include "Classes/social/FriendList.h"

class qova_InviteLayer;

class qova_FriendInfo : public TickRow {
public:
    static qova_FriendInfo* create(std::string_view friendId, std::string_view name) {
        qova_FriendInfo* row = engine::make<qova_FriendInfo>();
        row->init(friendId, name);
        return row;
    }
    bool init(std::string_view friendId, std::string_view name);
    void setInviteLayer(qova_InviteLayer* dialog);
};

class qova_InviteLayer : public TickListDialog {
public:
    static qova_InviteLayer* create() { return engine::makeAndInit<qova_InviteLayer>(); }
    bool init();
    void send();
    void NoSelectALL() { NoSelectAll(); }
};
