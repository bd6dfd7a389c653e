// Fetches over HTTP and HTTPS without ever making a frame wait. Answers arrive in the HTTP phase of a later
// frame, in the order in which they were completed. Main thread only.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

struct HttpResponse {
    int status = 0;  // 0 when no whole answer came
    std::string body;
    std::string error;  // why it is not `ok`

    bool ok() const { return status >= 200 && status < 300; }
};

struct HttpLimits {
    // Real time, for one request with all its redirects, from the moment its turn comes.
    std::chrono::milliseconds timeOut = std::chrono::seconds(30);
    std::size_t largestBody = 8 << 20;
};

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    Http();
    ~Http();

    void get(std::string url, Callback callback);
    // The request and its callback end with the owner.
    void get(Ref& owner, std::string url, Callback callback);
    // Requests that are still to be answered.
    int pendingCount() const { return static_cast<int>(waiting_.size() + active_.size() + finished_.size()); }

    // Both hold for the requests that start from now on. Offline, each fails without touching the network.
    void setLimits(const HttpLimits& limits) { limits_ = limits; }
    void setOffline(bool offline) { offline_ = offline; }
    bool isOffline() const { return offline_; }

    // The frame's HTTP phase.
    void poll();
    // Drops every request unanswered and goes back to the first settings.
    void shutDown();

private:
    struct Request {
        std::string url;
        Callback callback;
        std::optional<WeakPtr<Ref>> owner;
        std::uint64_t frame = 0;
        HttpResponse response;

        bool isOrphan() const { return owner && !*owner; }
    };
    class Client;
    class Transfer;

    void startWaiting();
    void collectFinished();
    void deliver();

    HttpLimits limits_;
    bool offline_ = false;
    std::unique_ptr<Client> client_;
    std::deque<Request> waiting_;
    std::vector<std::unique_ptr<Transfer>> active_;
    std::deque<Request> finished_;
};

Http& http();

}  // namespace engine
