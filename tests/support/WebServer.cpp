/*
 * Serves prepared pages from a thread of its own, while the test adds pages, reads the requests
 * and releases held answers. Handlers run on the server's threads, so the pages, the requests and
 * the released flag are touched only under the one mutex in `State`. A request is noted before its
 * page is looked up, so a 404 is in the list as well.
 */
#include "tests/support/WebServer.h"

#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/io/Http.h"
#include "tests/support/Stage.h"

namespace test {

using namespace std::chrono_literals;

struct WebServer::State {
    WebPage pageFor(const httplib::Request& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request.target);
        // A copy, so that the answer is put together without the lock, and a later `serve` for the
        // same path does not change it.
        WebPage page = pages.contains(request.path) ? pages[request.path] : WebPage{.status = 404};
        // Waiting gives the mutex back, so other requests are still answered meanwhile. `released`
        // is never unset: after the first `release`, held pages are answered at once.
        if (page.held) onRelease.wait(lock, [this] { return released; });
        return page;
    }

    void answer(const httplib::Request& request, httplib::Response& response) {
        constexpr const char* kContentType = "application/octet-stream";
        const WebPage page = pageFor(request);
        response.status = page.status;
        if (!page.location.empty()) response.set_header("Location", page.location);
        if (!page.chunked) return response.set_content(page.body, kContentType);
        // The provider runs after `answer` has returned, so it keeps a page of its own.
        response.set_chunked_content_provider(kContentType, [page](std::size_t, httplib::DataSink& sink) {
            sink.write(page.body.data(), page.body.size());
            sink.done();
            return true;
        });
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable onRelease;
    bool released = false;
    std::map<std::string, WebPage> pages;
    std::vector<std::string> requests;
};

WebServer::WebServer() : state_(std::make_unique<State>()) {
    setenv("no_proxy", "127.0.0.1", 1);
    httplib::Server& server = state_->server;
    // Stopping would otherwise wait for idle connections to time out.
    server.set_keep_alive_max_count(1);
    server.Get(".*", [this](const auto& request, auto& response) { state_->answer(request, response); });
    state_->port = server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("no port for the web server");
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
}

WebServer::~WebServer() {
    // A handler still waiting for a held page would keep the server's thread from ending, and
    // `join` would wait for ever.
    release();
    state_->server.stop();
    state_->thread.join();
}

std::string WebServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void WebServer::serve(const std::string& path, WebPage page) {
    const std::scoped_lock lock(state_->mutex);
    state_->pages[path] = std::move(page);
}

void WebServer::release() {
    const std::scoped_lock lock(state_->mutex);
    state_->released = true;
    state_->onRelease.notify_all();
}

std::vector<std::string> WebServer::requests() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

void finishRequests(Rig& rig, int leaving) {
    // Real time, as the frames below do not move the game's clock. Past it the assertion fails the
    // test but leaves only this function; the caller goes on.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (engine::http().pendingCount() > leaving) {
        ASSERT_TRUE(std::chrono::steady_clock::now() < deadline) << "A request is never answered";
        rig.tick(1, 0);
        std::this_thread::sleep_for(1ms);
    }
}

}  // namespace test
