#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests that talk to the network: one thread per connection, every answer
// closes.
//
// Routes:  /ok        200, a Date, a custom header, body "hello"
//          /delayed   200 after kDelay;  /delayed-date  the same with kLaterDate;  /bad-date  an unreadable Date
//          /slow      200 after 10 s (or when the server stops)
//          /missing   404, body "nope"
//          /big       64 KiB body without a length;  /big-declared  the same with a Content-Length
//          /redirect  302 to /ok;  /to-file  302 to a file: URL
// A connection that does not start like an HTTP request (a TLS hello) gets a plain 400.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hearth::testing {

class LoopbackServer {
public:
    static constexpr std::chrono::milliseconds kDelay{400};
    static constexpr const char* kDate = "Sun, 06 Nov 1994 08:49:37 GMT";
    static constexpr const char* kLaterDate = "Mon, 07 Nov 1994 10:00:00 GMT";

    LoopbackServer();
    ~LoopbackServer();

    int Port() const { return port_; }
    std::string Url(const std::string& path) const;
    /// Requests that reached a handler so far.
    int Requests() const { return requests_.load(); }

    /// A port on 127.0.0.1 that nothing listens on (bound, then closed).
    static int ClosedPort();

private:
    void AcceptLoop();
    void Serve(int socket);
    /// Sleeps for `duration` unless the server stops first; returns false when it stopped.
    bool Wait(std::chrono::milliseconds duration);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::condition_variable stopped_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

}  // namespace hearth::testing
