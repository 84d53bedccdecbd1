#pragma once
// HTTP GET requests driven from the frame loop: nothing here blocks a frame and nothing runs on another thread
// that game code can see.
//
//     http.Get("https://example.org/config.json", 5, [](const HttpResponse& r) { if (r.ok) Use(r.body); });
//     ... once a frame: http.Poll();

#include "platform/math/types.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hearth {

enum class HttpError {
    None,
    InvalidUrl,     ///< Refused before any traffic (see WebUrlError), or a bad timeout.
    Timeout,        ///< The whole request, from name lookup to the last byte, took longer than allowed.
    Dns,            ///< The host name did not resolve.
    ConnectFailed,  ///< Refused or unreachable.
    Tls,            ///< Handshake failed or the certificate did not verify.
    TooLarge,       ///< The body passed the client's limit.
    Status,         ///< A response came, but its status was not 2xx.
    Network,        ///< Anything else on the way: a reset, a malformed response, too many redirects...
};

/// Readable name of an error kind, e.g. "timeout".
std::string_view HttpErrorName(HttpError error);

struct HttpResponse {
    /// The request finished and the final status is 2xx.
    bool ok = false;
    /// The final response's status, or 0 when none arrived.
    int status = 0;
    HttpError errorKind = HttpError::None;
    /// Empty when ok; otherwise one line for a log or a player-facing "try again", e.g. "timed out after 2 s".
    std::string error;
    /// The final response's headers in order of arrival, names as the server wrote them (after redirects, only
    /// the last response's).
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    /// The first header with this name, ignoring case ("date" finds "Date"); the view lives as long as the response.
    std::optional<std::string_view> Header(std::string_view name) const;
    /// The server's clock from its Date header, when it sent a readable one.
    std::optional<Instant> ServerDate() const;
};

using HttpRequestId = std::uint64_t;
using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpClient {
public:
    struct Options {
        /// Larger bodies fail with TooLarge instead of growing without bound.
        std::size_t maxBodyBytes = 4 * 1024 * 1024;
        /// Redirects followed (only to http and https).
        int maxRedirects = 5;
        std::string userAgent = "hearth";
    };

    HttpClient();
    explicit HttpClient(Options options);
    /// Cancels every request without calling back; never waits for the network.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts a GET and returns at once with its id (never 0). The callback runs exactly once, from a later Poll,
    /// unless the request is cancelled first. A refused URL or a non-positive timeout fails on the next Poll without
    /// any traffic. The timeout covers the whole request. Certificates are always verified.
    HttpRequestId Get(std::string_view url, double timeoutSeconds, HttpCallback callback);

    /// Forgets the request: its callback will not run. Unknown or finished ids are ignored.
    void Cancel(HttpRequestId id);

    /// Advances all transfers without waiting and runs the callbacks of those that finished, on this thread.
    /// Callbacks may call Get and Cancel, not Poll, and must not destroy the client. Call once a frame. The client
    /// belongs to one thread: call all of it from there.
    void Poll();

    /// Requests whose callback has not run yet (in flight or about to be delivered).
    std::size_t Pending() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace hearth
