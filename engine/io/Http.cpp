#include "engine/io/Http.h"

#include <algorithm>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/Frame.h"
#include "engine/core/Immortal.h"

namespace engine {
namespace {

// A long list of friends must not open a socket for each.
constexpr std::size_t kMostAtOnce = 8;
constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";

}  // namespace

class Http::Client {
public:
    // curl is never cleaned up globally: a name look-up that was given up may still be running.
    Client() : multi_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {}
    ~Client() { curl_multi_cleanup(multi_); }

    CURLM* multi() const { return multi_; }

private:
    CURLM* multi_;
};

class Http::Transfer {
public:
    Transfer(Client& client, Request request, const HttpLimits& limits)
        : multi_(client.multi()), request_(std::move(request)), limits_(limits) {}
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    bool isFor(const CURL* easy) const { return easy == easy_; }
    bool isOrphan() const { return request_.isOrphan(); }

    CURLcode start() {
        if (request_.url.find('\0') != std::string::npos) return CURLE_URL_MALFORMAT;
        CURLcode result = CURLE_OK;
        const auto set = [&](CURLoption option, auto value) {
            if (result == CURLE_OK) result = curl_easy_setopt(easy_, option, value);
        };
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        // To curl, 0 means no time-out at all.
        set(CURLOPT_TIMEOUT_MS, std::max<long>(limits_.timeOut.count(), 1));
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.largestBody));
        set(CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up a request waits for its name look-up, however long that takes.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_ERRORBUFFER, detail_);
        if (result == CURLE_OK && curl_multi_add_handle(multi_, easy_) != CURLM_OK) return CURLE_FAILED_INIT;
        return result;
    }

    Request finish(CURLcode result) {
        HttpResponse& response = request_.response;
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            if (!response.ok()) response.error = fmt::format("the server answered {}", status);
        } else if (tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
            response = {.error = fmt::format("the answer is larger than {} bytes", limits_.largestBody)};
        } else {
            response = {.error = detail_[0] ? detail_ : curl_easy_strerror(result)};
        }
        return std::move(request_);
    }

private:
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        std::string& body = self.request_.response.body;
        self.tooLarge_ = body.size() + count > self.limits_.largestBody;
        if (self.tooLarge_) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    Request request_;
    HttpLimits limits_;
    bool tooLarge_ = false;
    char detail_[CURL_ERROR_SIZE] = {};
};

Http::Http() = default;
Http::~Http() = default;

void Http::get(std::string url, Callback callback) {
    waiting_.push_back({.url = std::move(url), .callback = std::move(callback), .frame = Frame::number()});
}

void Http::get(Ref& owner, std::string url, Callback callback) {
    get(std::move(url), std::move(callback));
    waiting_.back().owner = WeakPtr(&owner);
}

void Http::poll() {
    if (pendingCount() == 0) return;
    std::erase_if(active_, [](const auto& transfer) { return transfer->isOrphan(); });
    startWaiting();
    if (!active_.empty()) collectFinished();
    deliver();
}

void Http::startWaiting() {
    while (!waiting_.empty() && waiting_.front().frame != Frame::number() && active_.size() < kMostAtOnce) {
        Request request = std::move(waiting_.front());
        waiting_.pop_front();
        if (request.isOrphan()) continue;
        if (offline_) {
            request.response.error = "the game is offline";
            finished_.push_back(std::move(request));
            continue;
        }
        if (!client_) client_ = std::make_unique<Client>();
        auto transfer = std::make_unique<Transfer>(*client_, std::move(request), limits_);
        if (const CURLcode result = transfer->start(); result == CURLE_OK) {
            active_.push_back(std::move(transfer));
        } else {
            finished_.push_back(transfer->finish(result));
        }
    }
}

void Http::collectFinished() {
    int count = 0;
    curl_multi_perform(client_->multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(client_->multi(), &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto transfer = std::ranges::find_if(
            active_, [&](const auto& each) { return each->isFor(message->easy_handle); });
        finished_.push_back((*transfer)->finish(message->data.result));
        active_.erase(transfer);
    }
}

void Http::deliver() {
    while (!finished_.empty()) {
        const Request request = std::move(finished_.front());
        finished_.pop_front();
        if (request.callback && !request.isOrphan()) request.callback(request.response);
    }
}

void Http::shutDown() {
    waiting_.clear();
    active_.clear();
    finished_.clear();
    client_.reset();
    limits_ = {};
    offline_ = false;
}

Http& http() {
    static Immortal<Http> instance;
    return *instance;
}

}  // namespace engine
