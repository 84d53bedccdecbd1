/*
 * Listens on a port the system picks and answers HTTP GETs from threads: one accepts connections,
 * and each connection gets a thread that reads the request head, picks an answer by its path,
 * sends it and closes. The stop flag ends them: socket polls time out after 20 ms to look at it,
 * and a delayed answer is woken through the condition variable. The destructor sets the flag,
 * joins the acceptor, then the workers, and closes the listener last, so no thread outlives the
 * object it works on.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace hearth::testing {

namespace {

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

int BoundPort(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// With MSG_NOSIGNAL a client that hung up makes send fail instead of raising SIGPIPE, which would
// end the whole test run; the rest of the data is then dropped.
void SendAll(int socket, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// Each line in `headers` must bring its own CRLF, since the blank line that ends the head follows
// directly. Without a length the client learns the body's end from the close.
std::string Response(const std::string& statusLine, const std::string& headers, const std::string& body,
                     bool withLength = true) {
    std::string text = "HTTP/1.1 " + statusLine + "\r\nConnection: close\r\n" + headers;
    if (withLength) text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return text + "\r\n" + body;
}

}  // namespace

LoopbackServer::LoopbackServer() {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(0);
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 16) != 0) {
        throw std::runtime_error("loopback server could not listen");
    }
    port_ = BoundPort(listener_);
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex so that the change can't fall between Wait's look at the flag and
        // its sleep, which would lose the wake-up.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    // Only the acceptor adds workers, so once it is joined the list stands still. The lock is
    // released by now, because a worker in Wait needs it to wake.
    acceptor_.join();
    for (std::thread& worker : workers_) worker.join();
    close(listener_);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LoopbackServer::ClosedPort() {
    int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(0);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    int port = BoundPort(probe);
    close(probe);
    return port;
}

bool LoopbackServer::Wait(std::chrono::milliseconds duration) {
    std::unique_lock lock(mutex_);
    return !stopped_.wait_for(lock, duration, [this] { return stopping_.load(); });
}

void LoopbackServer::AcceptLoop() {
    while (!stopping_) {
        pollfd ready{listener_, POLLIN, 0};
        if (poll(&ready, 1, 20) <= 0) continue;
        int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        std::lock_guard lock(mutex_);
        workers_.emplace_back([this, client] {
            Serve(client);
            close(client);
        });
    }
}

void LoopbackServer::Serve(int socket) {
    std::string request;
    char buffer[4096];
    // Read the request head, within bounds of size and time.
    for (int step = 0; step < 100 && request.find("\r\n\r\n") == std::string::npos && request.size() < 16384; ++step) {
        pollfd ready{socket, POLLIN, 0};
        if (stopping_) return;
        // A round with nothing to read costs 20 ms, so a silent client holds its thread for about
        // 100 x 20 ms = 2 s.
        if (poll(&ready, 1, 20) <= 0) continue;
        ssize_t n = recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
        // A TLS hello never brings the blank line, so four bytes are enough to stop reading and
        // answer 400 at once. Fewer may still grow into "GET ".
        if (request.size() >= 4 && !request.starts_with("GET ")) break;
    }
    if (!request.starts_with("GET ")) {
        SendAll(socket, Response("400 Bad Request", "", ""));
        return;
    }
    ++requests_;
    // In "GET /ok HTTP/1.1" the next space is at 7, so 7 - 4 = 3 characters from 4 on give "/ok".
    std::string path = request.substr(4, request.find(' ', 4) - 4);
    std::string big(64 * 1024, 'x');

    if (path == "/ok") {
        SendAll(socket, Response("200 OK", std::string("Date: ") + kDate + "\r\nX-Kel-Token:  abc \r\n", "hello"));
    } else if (path == "/delayed") {
        if (Wait(kDelay)) SendAll(socket, Response("200 OK", "", "late"));
    } else if (path == "/delayed-date") {
        if (Wait(kDelay)) SendAll(socket, Response("200 OK", std::string("Date: ") + kLaterDate + "\r\n", "late"));
    } else if (path == "/bad-date") {
        SendAll(socket, Response("200 OK", "Date: soon\r\n", "hello"));
    } else if (path == "/slow") {
        if (Wait(std::chrono::seconds(10))) SendAll(socket, Response("200 OK", "", "too late"));
    } else if (path == "/missing") {
        SendAll(socket, Response("404 Not Found", "", "nope"));
    } else if (path == "/big") {
        SendAll(socket, Response("200 OK", "", big, false));
    } else if (path == "/big-declared") {
        SendAll(socket, Response("200 OK", "", big));
    } else if (path == "/redirect") {
        SendAll(socket, Response("302 Found", "Location: /ok\r\nX-Hop: 1\r\n", ""));
    } else if (path == "/to-file") {
        SendAll(socket, Response("302 Found", "Location: file:///etc/passwd\r\n", ""));
    } else {
        SendAll(socket, Response("404 Not Found", "", ""));
    }
}

}  // namespace hearth::testing
