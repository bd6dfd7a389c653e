#include "Classes/social/qova_FacebookMgr.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Picture.h"

using namespace engine;

namespace {

// An id comes from the network, so whatever could mean something in a path is spelt out in hexadecimal.
std::string avatarFileName(std::string_view id) {
    std::string name;
    for (const unsigned char c : id) {
        const bool isHarmless = c >= ' ' && c != '/' && c != '\\' && c != '%';
        name += isHarmless ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return name + ".jpg";
}

// A face is drawn a few dozen points wide, and decoding a picture holds the frame, so a larger one is no
// face.
constexpr int kLargestAvatar = 2048;

// Of a size that a face may have, whole, and asking no more of the decoder than that size needs. An answer
// can be anything at all.
bool isShowable(const std::filesystem::path& file, std::string& problem) {
    const auto size = Image::measure(file, problem);
    if (!size) return false;
    if (std::max(size->width, size->height) > kLargestAvatar) {
        problem = fmt::format("it is {} by {} pixels", size->width, size->height);
        return false;
    }
    return Image::isSound(file, problem);
}

// With pixels that can be read, too.
bool isPicture(const std::filesystem::path& file) {
    std::string problem;
    if (isShowable(file, problem) && Image::load(file, problem)) return true;
    logDebug("FacebookMgr::OnDownloadCallback Failed [not a picture: {}]", problem);
    return false;
}

}  // namespace

// An earlier version kept whatever came, so a file that is there may be no picture, only part of one, or one
// that would hold the game while it decodes.
bool qova_FacebookMgr::isKept(std::string_view id) {
    const std::string path = avatarPath(id);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return false;
    const auto written = std::filesystem::last_write_time(path, error);
    if (error) return false;
    KeptFile& kept = keptFiles_[path];
    if (kept.size != size || kept.written != written) {
        std::string problem;
        kept = {.size = size, .written = written, .isShowable = isShowable(path, problem)};
    }
    return kept.isShowable;
}

std::string qova_FacebookMgr::avatarPath(std::string_view id) {
    return files().saveFolder() / avatarFileName(id);
}

PicturePtr qova_FacebookMgr::findAvatar(std::string_view id) {
    return isKept(id) ? pictures().find(avatarPath(id)) : nullptr;
}

void qova_FacebookMgr::DownloadMyImage() {
    fetchAvatar(m_myselfInfo.m_llUserID);
}

void qova_FacebookMgr::DownloadImage() {
    for (const FB_USERINFO& person : m_vFriends) fetchAvatar(person.m_llUserID);
}

void qova_FacebookMgr::DownloadInvitableImage() {
    for (const FB_INVITABLEINFO& person : m_vInvitableFriends)
        fetchAvatar(person.m_strUserID, person.m_strPicture);
}

void qova_FacebookMgr::fetchAvatar(std::int64_t userId) {
    fetchAvatar(std::to_string(userId), fmt::format("{}/{}/picture?type=square", pictureHost_, userId));
}

void qova_FacebookMgr::fetchAvatar(std::string_view id, const std::string& url) {
    if (url.empty() || isKept(id)) return;
    http().get(*this, url, [this, fileName = avatarFileName(id)](const HttpResponse& response) {
        OnDownloadCallback(fileName, response);
    });
}

void qova_FacebookMgr::OnDownloadCallback(const std::string& fileName, const HttpResponse& response) {
    // A file that exists is never fetched again, so an error page or an empty answer must not become one.
    if (!response.ok() || response.body.empty()) {
        logDebug("FacebookMgr::OnDownloadCallback Failed [{}]", response.ok() ? "no body" : response.error);
        return;
    }
    // Under a file system that tells the time to the second, a new file may look like the one it replaces.
    if (files().save(fileName, response.body, isPicture))
        keptFiles_.erase((files().saveFolder() / fileName).string());
}
