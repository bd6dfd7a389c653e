// The game's one client of the social network. It keeps what the network has told it, turns the plugin's
// results into state and notifications, exchanges lives between friends and fetches their pictures.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "Classes/app/Property.h"
#include "Classes/app/ReleaseSettings.h"
#include "Classes/app/Shared.h"
#include "Classes/app/StringUtil.h"
#include "engine/io/Http.h"
#include "engine/render/Picture.h"

struct FB_USERINFO {
    std::int64_t m_llUserID = 0;
    std::string m_strName;
};

struct FB_INVITABLEINFO {
    std::string m_strUserID;  // a token, not a number
    std::string m_strName;
    std::string m_strPicture;
};

// A request from a friend that waits in the mailbox.
struct FB_MESSAGEINFO {
    std::int64_t m_llFromID = 0;
    std::string m_strFromName;
    std::string m_strMessage;
    std::string m_strType;
    std::string m_strMessageID;
    std::string m_strObjectID;  // one of the release's three life objects
};

struct USER_UNLOCKLEVEL {
    std::string m_strUserID;
    int m_nLevel = 0;
    int m_nScore = 0;
};

class qova_FacebookMgr : public engine::Ref {
public:
    static qova_FacebookMgr* GetInstance() { return Shared<qova_FacebookMgr>::get(); }
    static void Release() { Shared<qova_FacebookMgr>::destroy(); }

    // The first yes of a login also asks for the profile, the friends and the mail.
    bool IsLogin();
    void Login();
    // The login that the connect reward asks for.
    void Login2();
    void Logout();

    // Every result of the plugin. One whose text is missing or malformed changes nothing.
    void OnGetResponse(int code, const char* text);

    void upMessage();
    void getRankByFriend(int level);
    void AppInvite();
    void SendInviteFriends(const std::string& ids);
    // These four do nothing unless somebody is logged in.
    void setUserUnlockLevel(const std::string& userId, int level, int score);
    void setUserLevelAndScore(const std::string& userId, int level, int score);
    void shareLevel(int level, int stars);
    void shareAwards();

    void TryShareScreenShot();
    void ShareScreenShot();
    void InviteFriends(const std::string& first, const std::string& second);
    void TrySendRequest() { SendRequest(); }
    void SendRequest();
    void RequestMyselfInfo();
    void RequestFriendInfo();
    void CommonRequest(int code);
    std::vector<FB_USERINFO> GetFriendsInfo() const { return m_vFriends; }
    const FB_USERINFO& GetMyselfInfo() const { return m_myselfInfo; }

    void AskLifeByFriends(const std::string& ids);
    // The three answers to mail: give a life that was asked for; take a gift and send one back; take a life
    // that was sent back. The ids are copies, because the mail that they come from may go meanwhile.
    // A request takes one answer, also when a refresh brings it back before the network has deleted it, or
    // after a restart. One whose sending the player cancelled in the plugin may be answered again.
    void AgreeSendFriends(std::string requestId, std::string friendId);
    void ReplySendFriends(std::string requestId, std::string friendId);
    void Agree2(std::string requestId, std::string friendId);
    void setStringInfo(std::string requestId, std::string targetIds);
    void deleteMessageByID(const std::string& requestId);
    // The plugin has sent a request of this kind: 1 an asking, 2 a gift, 3 a gift in return. It settles the
    // last of that kind that waits for its result, and nothing when none waits.
    void gameRequestResult(int kind);
    // Since its deletion was asked for, until the network's mail no longer holds it.
    bool isAnswered(const std::string& requestId) { return answered().contains(requestId); }

    // Where the picture of the player, a friend or an invitable friend lies once it has been fetched.
    static std::string avatarPath(std::string_view id);
    // That picture; null until it has been fetched, and for a file there that is no picture to show.
    engine::PicturePtr findAvatar(std::string_view id);
    void DownloadMyImage();
    void DownloadImage();
    void DownloadInvitableImage();
    void OnDownloadCallback(const std::string& fileName, const engine::HttpResponse& response);

    static void split(std::string_view text, std::string_view delimiters, std::vector<std::string>& pieces) {
        splitAtRuns(text, delimiters, pieces);
    }

    // Any result may replace these, so a reader copies a list before it walks it.
    FB_USERINFO m_myselfInfo;
    std::vector<FB_USERINFO> m_vFriends;
    std::vector<FB_INVITABLEINFO> m_vInvitableFriends;
    std::vector<FB_MESSAGEINFO> m_vMessages;
    std::vector<USER_UNLOCKLEVEL> m_vFriendUnlockLevels;
    std::vector<USER_UNLOCKLEVEL> m_vFriendLevelScores;

    PROPERTY(std::string, getPictureHost, setPictureHost, pictureHost_) = PICTURE_HOST;

private:
    void login(int code);
    // Tells the screens, and the player through the connection dialog in that mode.
    void reportNoConnection(int mode);
    void forgetFriends();
    void readText(int code, std::string_view text);
    void readProfile(std::string_view text);
    void readFriends(std::string_view text);
    void readInvitableFriends(std::string_view text);
    void readAppRequests(std::string_view text);
    // False for mail that has no id, or whose deletion has been asked for.
    bool isAnswerable(const std::string& requestId);
    // Remembers that the plugin is sending it, and forgets an earlier sending of the same that never came
    // back.
    void awaitResult(int kind);
    // Marks the mail answered and takes it out of the list; false, doing nothing, if that was done. The
    // caller deletes it on the network once the save holds all that the answer changed, since after a kill
    // the network may have forgotten the mail or may list it again.
    bool settle(const std::string& requestId);
    std::set<std::string>& answered();
    void keepAnswered();
    void fetchAvatar(std::int64_t userId);
    void fetchAvatar(std::string_view id, const std::string& url);
    // Whether the file of that picture is there and fit to show.
    bool isKept(std::string_view id);

    bool m_bDataRequested = false;
    std::string m_strScreenShotPath;
    // Of the last request that was sent or answered.
    std::string m_strTargetIDs;
    std::string m_strRequestID;
    struct Sending {
        int kind = 0;
        std::string requestId;  // empty for an asking
        std::string targetIds;
    };
    // In the order in which they went to the plugin. One that the player cancelled there waits until the
    // logout, or until it is sent again.
    std::deque<Sending> awaited_;
    // Answered mail that the network may still hold. Read from the save on first use.
    std::optional<std::set<std::string>> answered_;
    // Mail whose deletion has been asked for since the login.
    std::set<std::string> deletionsAsked_;
    // What was found of each picture's file, as it was then. Finding out reads all of it, which takes up to a
    // tenth of a second, and a list may show one friend's picture in a hundred rows.
    struct KeptFile {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        bool isShowable = false;
    };
    std::map<std::string, KeptFile, std::less<>> keptFiles_;
};
