#include "platform/net/http_client.h"

#include "support/loopback_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <thread>

using namespace hearth;
using hearth::testing::LoopbackServer;
using Clock = std::chrono::steady_clock;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A proxy from the environment would take loopback requests elsewhere.
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
            unsetenv(name);
        }
    }

    // Polls like a frame loop until nothing is pending, for at most `limit`.
    static void PollUntilDone(HttpClient& client, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        auto end = Clock::now() + limit;
        while (client.Pending() > 0 && Clock::now() < end) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_EQ(client.Pending(), 0u) << "requests still pending after the time limit";
    }

    LoopbackServer server;
};

TEST_F(HttpClientTest, DeliversStatusHeadersAndBodyDirectOrThroughRedirect) {
    HttpClient client;
    std::map<std::string, HttpResponse> got;
    for (std::string path : {"/ok", "/redirect"}) {
        client.Get(server.Url(path), 5, [&got, path](const HttpResponse& r) { got[path] = r; });
    }
    PollUntilDone(client);

    for (std::string path : {"/ok", "/redirect"}) {
        SCOPED_TRACE(path);
        ASSERT_EQ(got.count(path), 1u);
        const HttpResponse& r = got[path];
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.errorKind, HttpError::None);
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.body, "hello");
        EXPECT_EQ(r.Header("date"), LoopbackServer::kDate);
        EXPECT_EQ(r.Header("X-KEL-TOKEN"), "abc");
        EXPECT_EQ(r.Header("X-Kel"), std::nullopt);
        // Only the final response's headers remain.
        EXPECT_EQ(r.Header("X-Hop"), std::nullopt);
        EXPECT_EQ(r.Header("Location"), std::nullopt);
        EXPECT_EQ(r.ServerDate(), 784111777000);
    }
}

TEST_F(HttpClientTest, PollReturnsAtOnceWhileTheServerIsSlowToAnswer) {
    HttpClient client;
    bool done = false;
    auto start = Clock::now();
    client.Get(server.Url("/delayed"), 5, [&](const HttpResponse& r) {
        EXPECT_EQ(r.body, "late");
        done = true;
    });
    EXPECT_LT(Clock::now() - start, LoopbackServer::kDelay / 4) << "Get waited for the network";

    int polls = 0;
    auto longestPoll = Clock::duration::zero();
    while (!done && Clock::now() - start < std::chrono::seconds(5)) {
        auto before = Clock::now();
        client.Poll();
        longestPoll = std::max(longestPoll, Clock::now() - before);
        ++polls;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(done);
    EXPECT_GE(Clock::now() - start, LoopbackServer::kDelay);
    // A blocking Poll would have run once or twice and lasted about the whole delay.
    EXPECT_GT(polls, 10);
    EXPECT_LT(longestPoll, LoopbackServer::kDelay / 4);
}

TEST_F(HttpClientTest, FailuresCarryAKindAndAClearText) {
    HttpClient::Options options;
    options.maxBodyBytes = 1024;
    HttpClient client(options);
    std::string closed = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/ok";
    std::string tls = "https://127.0.0.1:" + std::to_string(server.Port()) + "/ok";
    struct Case {
        std::string url;
        double timeout;
        HttpError kind;
        std::string text;
        int status;
    };
    std::vector<Case> cases{
        {server.Url("/slow"), 0.2, HttpError::Timeout, "timed out after 0.2 s", 0},
        {closed, 5, HttpError::ConnectFailed, "Connection refused", 0},
        {server.Url("/missing"), 5, HttpError::Status, "HTTP status 404", 404},
        {server.Url("/big"), 5, HttpError::TooLarge, "larger than 1024 bytes", 200},
        {server.Url("/big-declared"), 5, HttpError::TooLarge, "larger than 1024 bytes", 200},
        {tls, 5, HttpError::Tls, "TLS", 0},
        {server.Url("/to-file"), 5, HttpError::Network, "file", 302},
    };
    std::vector<std::optional<HttpResponse>> got(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        client.Get(cases[i].url, cases[i].timeout, [&got, i](const HttpResponse& r) { got[i] = r; });
    }
    PollUntilDone(client);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].url);
        ASSERT_TRUE(got[i].has_value());
        EXPECT_FALSE(got[i]->ok);
        EXPECT_EQ(got[i]->errorKind, cases[i].kind) << got[i]->error;
        EXPECT_NE(got[i]->error.find(cases[i].text), std::string::npos) << got[i]->error;
        EXPECT_EQ(got[i]->status, cases[i].status);
        EXPECT_LE(got[i]->body.size(), options.maxBodyBytes);
    }
    EXPECT_EQ(got[2]->body, "nope") << "an error status still carries its body";
}

TEST_F(HttpClientTest, RefusedRequestsFailOnTheNextPollWithoutTraffic) {
    HttpClient client;
    std::string ok = server.Url("/ok");
    struct Case {
        std::string url;
        double timeout;
    };
    std::vector<Case> cases{
        {"ftp://127.0.0.1/ok", 5},
        {"file:///etc/passwd", 5},
        {"", 5},
        {"127.0.0.1/ok", 5},
        {"http:/127.0.0.1/ok", 5},
        {"http://", 5},
        {ok + "?a b", 5},
        {"http://user:secret@127.0.0.1/ok", 5},
        {ok, 0},
        {ok, -1},
        {ok, std::nan("")},
    };
    int calls = 0;
    for (const Case& c : cases) {
        client.Get(c.url, c.timeout, [&calls, c](const HttpResponse& r) {
            SCOPED_TRACE(c.url);
            EXPECT_EQ(r.errorKind, HttpError::InvalidUrl);
            EXPECT_FALSE(r.error.empty());
            ++calls;
        });
    }
    EXPECT_EQ(calls, 0) << "callbacks run only from Poll";
    client.Poll();
    EXPECT_EQ(calls, static_cast<int>(cases.size()));
    EXPECT_EQ(client.Pending(), 0u);
    EXPECT_EQ(server.Requests(), 0);
}

TEST_F(HttpClientTest, CancelledOrDestroyedRequestsNeverCallBack) {
    int calls = 0;
    auto count = [&calls](const HttpResponse&) { ++calls; };
    {
        HttpClient client;
        HttpRequestId inFlight = client.Get(server.Url("/delayed"), 5, count);
        HttpRequestId refused = client.Get("ftp://nowhere", 5, count);  // already failed, waiting for Poll
        HttpRequestId kept = client.Get(server.Url("/ok"), 5, count);
        EXPECT_NE(inFlight, 0u);
        EXPECT_NE(inFlight, refused);
        client.Cancel(inFlight);
        client.Cancel(refused);
        client.Cancel(12345);  // unknown ids are ignored
        EXPECT_EQ(client.Pending(), 1u);
        PollUntilDone(client);
        EXPECT_EQ(calls, 1);
        client.Cancel(kept);  // finished ids too

        // Destroyed while both are inside the server's handlers.
        int before = server.Requests();
        client.Get(server.Url("/slow"), 5, count);
        client.Get(server.Url("/delayed"), 5, count);
        auto start = Clock::now();
        while (server.Requests() < before + 2 && Clock::now() - start < std::chrono::seconds(2)) client.Poll();
        EXPECT_EQ(server.Requests(), before + 2);
        EXPECT_EQ(calls, 1);
    }
    std::this_thread::sleep_for(LoopbackServer::kDelay + std::chrono::milliseconds(100));
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, CallbacksMayStartAndCancelRequests) {
    HttpClient client;
    std::vector<std::string> order;
    HttpRequestId second = 0;
    client.Get("bad-1", 5, [&](const HttpResponse&) {
        order.push_back("first");
        client.Cancel(second);  // finished in the same Poll, not yet called back
        client.Get("bad-3", 5, [&](const HttpResponse&) { order.push_back("third"); });
    });
    second = client.Get("bad-2", 5, [&](const HttpResponse&) { order.push_back("second"); });

    client.Poll();
    EXPECT_EQ(order, std::vector<std::string>{"first"}) << "a request started by a callback waits for the next Poll";
    client.Poll();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));
}

}  // namespace
