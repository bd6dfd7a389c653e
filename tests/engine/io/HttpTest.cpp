/*
 * Sends requests through the engine's HTTP client to a web server run by the test itself. A test
 * starts a request with a callback, ticks frames until the callback has run, and then checks the
 * answer, the order in which callbacks ran and what the server was asked for. An answer the server
 * holds back stays open until release, so a test can put other events ahead of it: a frame, the
 * end of the owner, a shutdown. Callbacks run inside a frame, so a request without a tick after it
 * shows nothing.
 */
#include "engine/io/Http.h"

#include "engine/action/Actions.h"
#include "tests/support/Stage.h"
#include "tests/support/WebServer.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class HttpTest : public test::Stage {
protected:
    // The callback writes to a local by reference, so it has to run before this returns;
    // finishRequests sees to that. If no callback comes, the error still reads "never answered".
    HttpResponse fetch(const std::string& url) {
        HttpResponse answer{.error = "never answered"};
        http().get(url, [&](const HttpResponse& response) { answer = response; });
        finishRequests(*this);
        return answer;
    }

    // For failures that leave no HTTP answer at all: status 0, no body and only an error text. A
    // 404 does not belong here, as it keeps its status and body.
    std::string failureOf(const std::string& url) {
        const HttpResponse response = fetch(url);
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_EQ(response.body, "") << url;
        return response.error;
    }

    // The name is copied into the callback, which runs in a later frame when the caller's string
    // is gone.
    Http::Callback note(const std::string& name) {
        return [this, name](const HttpResponse&) { heard.push_back(name); };
    }

    // Returns at once if a request is already recorded, so call it only after the first request of
    // a test. It has no time limit.
    void waitUntilTheServerIsAsked() {
        while (server.requests().empty()) tick();
    }

    test::WebServer server;
    std::vector<std::string> heard;
};

TEST_F(HttpTest, BringsStatusAndBodyAlsoThroughARedirect) {
    // The s suffix keeps the zero byte that would end a plain literal, so the body is 300,003
    // bytes.
    const std::string picture = "\xff\xd8\0"s + std::string(300'000, 'x');
    server.serve("/picture", {.body = picture});
    server.serve("/moved", {.status = 302, .body = "see there", .location = "/picture"});
    server.serve("/gone", {.status = 404, .body = "sorry"});

    const HttpResponse found = fetch(server.url("/moved?type=square"));
    EXPECT_TRUE(found.ok());
    // Compared inside EXPECT_TRUE because a failing EXPECT_EQ would print both bodies.
    EXPECT_TRUE(found.body == picture);
    EXPECT_EQ(found.error, "");
    EXPECT_THAT(server.requests(), ElementsAre("/moved?type=square", "/picture"));

    const HttpResponse gone = fetch(server.url("/gone"));
    EXPECT_FALSE(gone.ok());
    EXPECT_EQ(gone.status, 404);
    EXPECT_EQ(gone.body, "sorry");
    EXPECT_THAT(gone.error, HasSubstr("404"));
}

TEST_F(HttpTest, AServerThatIsAbsentSilentOrGoingInCirclesIsAFailure) {
    // The temporary server is gone at the end of this statement, so its address is left with
    // nobody listening.
    const std::string closedPort = test::WebServer().url();
    EXPECT_THAT(failureOf(closedPort), HasSubstr("connect"));

    server.serve("/circle", {.status = 302, .location = "/circle"});
    EXPECT_THAT(failureOf(server.url("/circle")), HasSubstr("redirects"));
    // The first request and five redirects followed; the sixth redirect is the one refused.
    EXPECT_THAT(server.requests(), SizeIs(6));

    server.serve("/silent", {.held = true});
    http().setLimits({.timeOut = 50ms});
    EXPECT_THAT(failureOf(server.url("/silent")), ContainsRegex("[Tt]imed? ?out"));
}

TEST_F(HttpTest, ABodyOverTheLimitIsRefusedWhetherAnnouncedOrNot) {
    http().setLimits({.largestBody = 50'000});
    // A chunked answer does not give its length beforehand, so the limit must also hold while
    // bytes arrive. Exactly 50,000 bytes pass; one more fails the whole request, and no partial
    // body is handed over.
    for (const bool chunked : {false, true}) {
        server.serve("/fits", {.body = std::string(50'000, 'x'), .chunked = chunked});
        server.serve("/over", {.body = std::string(50'001, 'x'), .chunked = chunked});
        EXPECT_EQ(fetch(server.url("/fits")).body.size(), 50'000u);
        EXPECT_THAT(failureOf(server.url("/over")), HasSubstr("larger than 50000"));
    }
}

TEST_F(HttpTest, OnlyTheWebCanBeReachedDirectlyOrByRedirect) {
    resources.write("secret", "secret");
    for (const std::string& url :
         {"file://" + (resources.path() / "secret").string(), "ftp://127.0.0.1:1/x"s}) {
        // The same address is tried twice, once directly and once as the target of a redirect from
        // an allowed one.
        server.serve("/trap", {.status = 302, .location = url});
        EXPECT_THAT(failureOf(url), HasSubstr("Protocol"));
        EXPECT_THAT(failureOf(server.url("/trap")), HasSubstr("Protocol"));
    }
    // With "/a" served, an address cut at its zero byte would succeed and be noticed.
    server.serve("/a", {});
    EXPECT_THAT(failureOf(server.url("/a\0b"s)), HasSubstr("URL"));
    EXPECT_THAT(failureOf(""), HasSubstr("URL"));
}

TEST_F(HttpTest, ASlowAnswerHoldsUpNoneOfTheManyBehindIt) {
    server.serve("/slow", {.held = true});
    http().get(server.url("/slow"), note("slow"));
    for (int i = 0; i < 12; ++i) http().get(server.url("/quick"), note("quick"));
    // The slow answer is still held, so waiting for all thirteen could not end; the 1 lets the
    // wait stop with one request open.
    finishRequests(*this, 1);
    server.release();
    finishRequests(*this);
    ASSERT_THAT(heard, SizeIs(13));
    EXPECT_EQ(heard.back(), "slow");
}

TEST_F(HttpTest, ARequestEndsWithItsOwner) {
    server.serve("/slow", {.held = true});
    Node* leavesLater = add(Node::create());
    http().get(*leavesLater, server.url("/slow"), note("left"));
    // Only once the server has been asked is the request truly under way when its owner leaves.
    waitUntilTheServerIsAsked();
    leavesLater->removeFromParent();
    http().get(scene(), server.url("/quick"), note("stayed"));
    finishRequests(*this);
    EXPECT_THAT(heard, ElementsAre("stayed"));
}

TEST_F(HttpTest, AnAnswerMayEndTheOwnerOfTheNextInTheSameFrame) {
    http().setOffline(true);
    auto owner = std::make_unique<Ref>();
    // Both requests are answered in the single tick below. The first callback destroys the owner
    // of the second, so owners must be checked just before each callback and not once for the
    // frame.
    http().get(server.url(), [&](const HttpResponse&) { owner.reset(); });
    http().get(*owner, server.url(), note("dead"));
    tick();
    EXPECT_EQ(owner, nullptr);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(HttpTest, OfflineARequestFailsInALaterFrameBetweenInputAndActions) {
    http().setOffline(true);
    Node* node = add(Node::create());
    node->listenToTouches({.began =
                               [&](const Touch&) {
                                   http().get(server.url(), note("answer"));
                                   node->run(call([&] { heard.push_back("action"); }));
                                   return true;
                               },
                           .ended = [&](const Touch&) { heard.push_back("touch"); }});
    // Touching queues both an answer and an action, and neither may run within the press.
    press({});
    EXPECT_THAT(heard, IsEmpty());
    lift();
    EXPECT_THAT(heard, ElementsAre("touch", "answer", "action"));
    EXPECT_THAT(failureOf(server.url()), HasSubstr("offline"));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(HttpTest, ShuttingDownWaitsForNoAnswerAndLeavesNoneForTheNextStart) {
    server.serve("/slow", {.held = true});
    // With a limit of an hour, a shutdown that waited for the answer would hang here instead of
    // passing late.
    http().setLimits({.timeOut = 1h});
    http().get(server.url("/slow"), note("stale"));
    waitUntilTheServerIsAsked();
    // The runtime must end before the release, or the answer could arrive in time.
    runtime.reset();
    server.release();

    std::string problem;
    // Offline, the new request fails by itself, and the frames ticked for it would also deliver a
    // stale callback if one were left.
    runtime = Runtime::start(
        {.resourceFolders = {resources.path()}, .saveFolder = saveFolder.path(), .offline = true}, problem);
    ASSERT_TRUE(runtime) << problem;
    EXPECT_THAT(failureOf(server.url("/slow")), HasSubstr("offline"));
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
