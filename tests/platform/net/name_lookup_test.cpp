// Name lookups, made slow or failing by a stand-in for the system resolver so that no query leaves the machine.

#include "platform/net/http_client.h"

#include "support/loopback_server.h"

#include <dlfcn.h>
#include <netdb.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string_view>
#include <thread>

using namespace hearth;
using hearth::testing::LoopbackServer;
using Clock = std::chrono::steady_clock;

namespace {
// Long enough to stand apart from the times the tests set against it: the 0.2 s request timeout,
// the 400 ms of polling and the 375 ms limit on one Poll.
constexpr auto kLookupTime = std::chrono::milliseconds(1500);
}

// Interposes the C library's resolver for the whole test program: "slow.test" answers 127.0.0.1 after kLookupTime,
// "missing.test" does not exist, and every other name goes to the real resolver.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result) {
    using Real = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    // RTLD_NEXT finds the next definition after this one in the search order; a lookup that could
    // return this function would recurse without end. The static is set once, even if lookups run
    // on several threads.
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "getaddrinfo"));
    std::string_view name = node ? node : "";
    if (name == "missing.test") return EAI_NONAME;
    if (name == "slow.test") {
        // Blocks whichever thread made the lookup, so a client that resolved names inside Poll
        // would show a Poll of 1.5 s.
        std::this_thread::sleep_for(kLookupTime);
        // A numeric address lets the real resolver answer without a query, and the port in service
        // passes through unchanged.
        node = "127.0.0.1";
    }
    return real(node, service, hints, result);
}

namespace {

std::string SlowUrl(const LoopbackServer& server) {
    return "http://slow.test:" + std::to_string(server.Port()) + "/ok";
}

// Polls for the full time even if a response arrives early, unlike the loops that stop at got.
void PollFor(HttpClient& client, Clock::duration time) {
    auto end = Clock::now() + time;
    while (Clock::now() < end) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST(NameLookup, RunsOffTheFrameAndThenConnects) {
    LoopbackServer server;
    HttpClient client;
    std::optional<HttpResponse> got;
    client.Get(SlowUrl(server), 5, [&](const HttpResponse& r) { got = r; });

    auto start = Clock::now();
    auto longestPoll = Clock::duration::zero();
    // The 5 s limit ends the loop if no callback comes, and the ASSERT below then fails instead of
    // the test hanging.
    while (!got && Clock::now() - start < std::chrono::seconds(5)) {
        auto before = Clock::now();
        client.Poll();
        longestPoll = std::max(longestPoll, Clock::now() - before);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->ok) << got->error;
    EXPECT_EQ(got->body, "hello");
    // A quarter of 1500 ms is 375 ms: room for a busy machine, yet far below a Poll that had
    // waited for the resolver.
    EXPECT_LT(longestPoll, kLookupTime / 4) << "a Poll waited for the name lookup";
}

TEST(NameLookup, CancelTimeoutAndDestructionDoNotWaitForALookup) {
    LoopbackServer server;
    std::optional<HttpResponse> timedOut;
    int calls = 0;
    auto start = Clock::now();
    {
        // The inner scope destroys the client before the clock is read again, so the time checked
        // below includes the destructor. By then about 0.4 s have passed, well before a 1.5 s
        // lookup can return.
        HttpClient client;
        HttpRequestId cancelled = client.Get(SlowUrl(server), 5, [&](const HttpResponse&) { ++calls; });
        client.Get(SlowUrl(server), 0.2, [&](const HttpResponse& r) { timedOut = r; });
        client.Get(SlowUrl(server), 5, [&](const HttpResponse&) { ++calls; });  // still looking up at destruction
        client.Poll();
        client.Cancel(cancelled);
        PollFor(client, std::chrono::milliseconds(400));
        ASSERT_TRUE(timedOut.has_value());
        EXPECT_EQ(timedOut->errorKind, HttpError::Timeout) << timedOut->error;
    }
    EXPECT_LT(Clock::now() - start, kLookupTime) << "cancelling or destroying joined the resolver";
    // Neither the cancelled request nor the one dropped by the destructor may call back.
    EXPECT_EQ(calls, 0);
}

TEST(NameLookup, AnUnknownHostFailsAsDns) {
    HttpClient client;
    std::optional<HttpResponse> got;
    client.Get("http://missing.test/", 5, [&](const HttpResponse& r) { got = r; });
    auto start = Clock::now();
    while (!got && Clock::now() - start < std::chrono::seconds(5)) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(got.has_value());
    // EAI_NONAME from the resolver above must surface as Dns, not as a Timeout or a general
    // failure.
    EXPECT_EQ(got->errorKind, HttpError::Dns);
    EXPECT_EQ(got->error, "could not resolve host 'missing.test'");
}

}  // namespace
