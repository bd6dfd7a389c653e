// A real HTTP server on 127.0.0.1, on a free port, for as long as it lives. A path it was not given is a 404.
//
//     server.serve("/7/picture", {.body = jpeg});
//     ...
//     finishRequests(*this);
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace test {

class Rig;

struct WebPage {
    int status = 200;
    std::string body;
    std::string location;  // for a redirect
    bool chunked = false;  // and so without a Content-Length
    bool held = false;     // not answered before `release`
};

class WebServer {
public:
    // Also exempts 127.0.0.1 from any proxy that the environment names.
    WebServer();
    ~WebServer();

    // "http://127.0.0.1:port", then the path.
    std::string url(const std::string& path = "") const;
    // The path is matched without its query.
    void serve(const std::string& path, WebPage page);
    void release();
    // Each path with its query, in order of arrival.
    std::vector<std::string> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Runs frames, in which no game time passes, until no more than `leaving` requests are unanswered.
void finishRequests(Rig& rig, int leaving = 0);

}  // namespace test
