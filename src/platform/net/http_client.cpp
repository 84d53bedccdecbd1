/*
 * Runs HTTP GET requests on one libcurl multi handle, moved forward by Poll with no thread of its
 * own. A request that Get accepts waits in `active` while libcurl feeds it through OnHeader and
 * OnBody; once done, Finish turns the libcurl result into a response and the request moves to
 * `ready`. One that Get refuses goes straight to `ready`, so both kinds of answer reach their
 * callback from Poll. Poll moves `ready` into `delivering` and empties that, one callback at a
 * time. Cancel takes a request out of whichever of the three holds it, without a callback.
 */
#include "platform/net/http_client.h"

#include "platform/base/log.h"
#include "platform/net/http_date.h"
#include "platform/net/web_url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <mutex>
#include <unordered_map>

namespace hearth {

namespace {

// Applies to one response at a time: the count starts again at each status line, so a chain of
// redirects doesn't add up.
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
// The longest timeout Get accepts. In milliseconds it is 86,400,000, which still fits a 32-bit
// long when Configure converts it.
constexpr double kMaxTimeoutSeconds = 24 * 60 * 60;

// Folds ASCII letters only, so the locale has no say. Sizes are compared first because std::equal
// reads as many characters from `b` as `a` has.
bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// The result points into the caller's text and lives no longer than that. Text of nothing but
// blanks gives an empty view. OnHeader relies on it to drop the line ending libcurl leaves on each
// header.
std::string_view Trim(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// The host the transfer last tried, which after a redirect is not the one first asked for.
std::string HostOf(CURL* easy) {
    // This string belongs to the easy handle, so it is not freed here and the handle must still
    // exist: Finish calls HostOf before Release. `part` below is a separate allocation and does
    // need curl_free.
    char* url = nullptr;
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url);
    std::string host;
    if (CURLU* parsed = curl_url(); parsed && url) {
        char* part = nullptr;
        if (curl_url_set(parsed, CURLUPART_URL, url, 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
            host = part;
            curl_free(part);
        }
        curl_url_cleanup(parsed);
    }
    // Stays empty when the URL can't be parsed; the error text then shows empty quotes.
    return host;
}

// Each client's constructor calls this, but the global setup and its warnings happen once per
// process. A failure is only logged.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) log::Error("libcurl did not initialise");
        // With a resolver that blocks, a frame would wait for every name lookup.
        if (!(curl_version_info(CURLVERSION_NOW)->features & CURL_VERSION_ASYNCHDNS)) {
            log::Warning("libcurl resolves names synchronously: host name lookups will stall frames");
        }
    });
}

}  // namespace

std::string_view HttpErrorName(HttpError error) {
    switch (error) {
        case HttpError::None:
            return "none";
        case HttpError::InvalidUrl:
            return "invalid URL";
        case HttpError::Timeout:
            return "timeout";
        case HttpError::Dns:
            return "name lookup failed";
        case HttpError::ConnectFailed:
            return "connection failed";
        case HttpError::Tls:
            return "TLS failed";
        case HttpError::TooLarge:
            return "response too large";
        case HttpError::Status:
            return "HTTP error status";
        case HttpError::Network:
            return "network error";
    }
    // Reached only by a value outside the enumerators. With no default case above, the compiler
    // can warn when a new enumerator has no name.
    return "unknown";
}

std::optional<Instant> HttpResponse::ServerDate() const {
    auto date = Header("Date");
    return date ? ParseHttpDate(*date) : std::nullopt;
}

// The first match wins when a header came more than once. The view points into `headers`, so it is
// good only while the response exists unchanged.
std::optional<std::string_view> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (EqualNoCase(key, name)) return std::string_view(value);
    }
    return std::nullopt;
}

struct HttpClient::Impl {
    // libcurl keeps raw pointers to this object and its error buffer, so its address must not
    // change while `easy` exists. That is why it is held by unique_ptr: moving between containers
    // moves the pointer only. Destroying it does not free `easy`, so Release must come first.
    struct Request {
        HttpRequestId id = 0;
        CURL* easy = nullptr;
        HttpCallback callback;
        HttpResponse response;
        double timeoutSeconds = 0;
        std::size_t maxBodyBytes = 0;
        std::size_t headerBytes = 0;
        // These two flags record why a callback aborted, since libcurl reports both cases with the
        // same code.
        bool bodyTooLarge = false;
        bool headersTooLarge = false;
        char errorBuffer[CURL_ERROR_SIZE] = {};
    };
    using RequestPtr = std::unique_ptr<Request>;

    Options options;
    // Null when creation failed; Get then refuses requests, so `active` stays empty.
    CURLM* multi = nullptr;
    HttpRequestId nextId = 1;
    // Holds only requests whose easy handle has been added to `multi`.
    std::unordered_map<HttpRequestId, RequestPtr> active;
    std::deque<RequestPtr> ready;       // finished; called back on the next Poll
    std::deque<RequestPtr> delivering;  // being called back by the current Poll

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* context) {
        auto* request = static_cast<Request*>(context);
        std::size_t bytes = size * count;
        // With a limit of 100 and 90 bytes stored, a chunk of 10 fits exactly; a chunk of 20 is
        // dropped whole and the 90 bytes stay in the response.
        if (request->response.body.size() + bytes > request->maxBodyBytes) {
            request->bodyTooLarge = true;
            return 0;  // aborts the transfer
        }
        request->response.body.append(data, bytes);
        return bytes;
    }

    // libcurl calls this once for each complete header line, line ending included. Returning
    // anything but the byte count aborts the transfer.
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* context) {
        auto* request = static_cast<Request*>(context);
        std::size_t bytes = size * count;
        std::string_view line(data, bytes);
        auto& headers = request->response.headers;
        if (line.starts_with("HTTP/")) {
            // A new response begins (after a redirect or a 100 Continue): keep only the last one's headers.
            headers.clear();
            request->headerBytes = 0;
        }
        request->headerBytes += bytes;
        if (request->headerBytes > kMaxHeaderBytes) {
            request->headersTooLarge = true;
            return 0;
        }
        // The status line counts towards the limit but must not reach the parsing below, where a
        // colon in its reason phrase would make it a header.
        if (line.starts_with("HTTP/")) return bytes;
        if ((line.starts_with(" ") || line.starts_with("\t")) && !headers.empty()) {
            // "X: a" followed by an indented "b" is stored as "a b".
            headers.back().second += ' ';  // an old-style folded continuation line
            headers.back().second += Trim(line);
            return bytes;
        }
        // Only the first colon splits, so a value such as "10:20:30" stays whole. The blank line
        // that ends the headers has no colon and is passed over. Repeated names are kept as
        // separate entries.
        std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && colon > 0) {
            headers.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
        }
        return bytes;
    }

    // Leaves the status, headers and body as they are, so a callback can still read the page that
    // came with an error status.
    void Fail(Request& request, HttpError kind, std::string error) {
        request.response.ok = false;
        request.response.errorKind = kind;
        request.response.error = std::move(error);
    }

    // Needs the easy handle for the status, the host and the OS error, so it must run before
    // Release.
    void Finish(Request& request, CURLcode code) {
        // Stays 0 when no response arrived, as with a failed lookup. The type must be long because
        // libcurl writes through the pointer as one.
        long status = 0;
        curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &status);
        request.response.status = static_cast<int>(status);
        // The buffer holds libcurl's message for this very transfer; when it is empty, the general
        // text for the code stands in.
        std::string detail = request.errorBuffer[0] ? request.errorBuffer : curl_easy_strerror(code);

        switch (code) {
            case CURLE_OK:
                // CURLE_OK only says that the exchange completed, so a 404 lands here too. So does
                // a 302 when maxRedirects is 0, because redirects are then not followed.
                if (status >= 200 && status < 300) {
                    request.response.ok = true;
                } else {
                    Fail(request, HttpError::Status, fmt::format("HTTP status {}", status));
                }
                return;
            case CURLE_OPERATION_TIMEDOUT:
                Fail(request, HttpError::Timeout, fmt::format("timed out after {:g} s", request.timeoutSeconds));
                break;
            case CURLE_COULDNT_RESOLVE_HOST:
            case CURLE_COULDNT_RESOLVE_PROXY:
                Fail(request, HttpError::Dns, fmt::format("could not resolve host '{}'", HostOf(request.easy)));
                break;
            case CURLE_COULDNT_CONNECT: {
                // Zero means that libcurl has no system error to give, and its own text is used
                // instead.
                long osError = 0;
                curl_easy_getinfo(request.easy, CURLINFO_OS_ERRNO, &osError);
                std::string reason = osError ? std::strerror(static_cast<int>(osError)) : detail;
                Fail(request, HttpError::ConnectFailed,
                     fmt::format("could not connect to '{}': {}", HostOf(request.easy), reason));
                break;
            }
            case CURLE_PEER_FAILED_VERIFICATION:
                Fail(request, HttpError::Tls, "server certificate not trusted: " + detail);
                break;
            case CURLE_SSL_CONNECT_ERROR:
            case CURLE_SSL_CERTPROBLEM:
            case CURLE_SSL_CIPHER:
            case CURLE_SSL_CACERT_BADFILE:
            case CURLE_SSL_ENGINE_NOTFOUND:
            case CURLE_SSL_ENGINE_SETFAILED:
            case CURLE_SSL_ENGINE_INITFAILED:
            case CURLE_SSL_SHUTDOWN_FAILED:
            case CURLE_SSL_CRL_BADFILE:
            case CURLE_SSL_ISSUER_ERROR:
            case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
            case CURLE_SSL_INVALIDCERTSTATUS:
            case CURLE_SSL_CLIENTCERT:
            case CURLE_USE_SSL_FAILED:
                Fail(request, HttpError::Tls, "TLS failed: " + detail);
                break;
            case CURLE_UNSUPPORTED_PROTOCOL:
                // The first URL passed our gate, so only a redirect can get here.
                Fail(request, HttpError::Network, "refused a redirect away from http and https: " + detail);
                break;
            // libcurl can raise this from the announced length, before any of the body arrives.
            // OnBody enforces the same limit for bodies whose length isn't announced.
            case CURLE_FILESIZE_EXCEEDED:
                Fail(request, HttpError::TooLarge, fmt::format("body larger than {} bytes", request.maxBodyBytes));
                break;
            // A zero returned by OnBody or OnHeader ends up here; the flags tell which limit was
            // hit.
            case CURLE_WRITE_ERROR:
                if (request.bodyTooLarge) {
                    Fail(request, HttpError::TooLarge, fmt::format("body larger than {} bytes", request.maxBodyBytes));
                } else if (request.headersTooLarge) {
                    Fail(request, HttpError::TooLarge, fmt::format("headers larger than {} bytes", kMaxHeaderBytes));
                } else {
                    Fail(request, HttpError::Network, detail);
                }
                break;
            default:
                Fail(request, HttpError::Network, detail);
                break;
        }
    }

    // Returns an error text when the handle could not be set up.
    std::string Configure(Request& request, const std::string& url) {
        CURL* easy = request.easy;
        // libcurl takes 0 as no timeout at all, so a tiny value must not round down to it: 0.0004
        // s gives 0.4 ms, rounds to 0 and is raised to 1.
        long timeoutMs = std::max(1L, std::lround(request.timeoutSeconds * 1000));
        // The chain stops at the first option refused. libcurl copies the URL and user agent
        // strings, but keeps the error buffer and the `&request` pointers as they are, so those
        // must outlive the handle.
        bool ok = curl_easy_setopt(easy, CURLOPT_URL, url.c_str()) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(options.maxRedirects)) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs) == CURLE_OK &&
                  // Never relaxed: a game talking to an impostor is worse than one that is offline.
                  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
                  // Signals are the game's; timeouts come from the frame-driven multi loop instead.
                  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
                  // Without it, cancelling during a name lookup joins the resolver thread and stalls the frame.
                  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes)) ==
                      CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_USERAGENT, options.userAgent.c_str()) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.errorBuffer) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &request) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_PRIVATE, &request) == CURLE_OK;
        // On an error the handle is left to the caller, which must free it.
        return ok ? std::string() : std::string("could not set up the request");
    }

    // The handle must leave `multi` before it is cleaned up. Clearing the pointer makes a second
    // call do nothing.
    void Release(Request& request) {
        if (!request.easy) return;
        curl_multi_remove_handle(multi, request.easy);
        curl_easy_cleanup(request.easy);
        request.easy = nullptr;
    }

    void CollectFinished() {
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            // The result field read below has meaning only for this kind of message.
            if (message->msg != CURLMSG_DONE) continue;
            Request* raw = nullptr;
            // Gives back the pointer stored with CURLOPT_PRIVATE, which libcurl hands out as a
            // char pointer.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&raw));
            CURLcode code = message->data.result;  // read before the handle goes
            auto found = active.find(raw->id);
            if (found == active.end()) continue;
            // The order matters: Finish reads from the handle that Release destroys, and the
            // request must be moved out before its map entry is erased. Requests join `ready` in
            // the order they finish, not the order they were started.
            Finish(*raw, code);
            Release(*raw);
            ready.push_back(std::move(found->second));
            active.erase(found);
        }
    }
};

HttpClient::HttpClient() : HttpClient(Options{}) {}

HttpClient::HttpClient(Options options) : impl_(std::make_unique<Impl>()) {
    InitCurlOnce();
    impl_->options = std::move(options);
    impl_->multi = curl_multi_init();
    // The client stays usable without `multi`: each Get still returns an id and its callback
    // receives the error.
    if (!impl_->multi) log::Error("Could not create the HTTP client; every request will fail");
}

// Easy handles have to be removed before the multi handle is cleaned up. Callbacks of requests
// still running or waiting are not called.
HttpClient::~HttpClient() {
    for (auto& [id, request] : impl_->active) impl_->Release(*request);
    impl_->active.clear();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

// Returns an id even when the request fails at once. The error is queued for a later Poll, so the
// callback never runs inside Get and the caller has its id first.
HttpRequestId HttpClient::Get(std::string_view url, double timeoutSeconds, HttpCallback callback) {
    Impl& impl = *impl_;
    auto request = std::make_unique<Impl::Request>();
    request->id = impl.nextId++;
    request->callback = std::move(callback);
    request->timeoutSeconds = timeoutSeconds;
    request->maxBodyBytes = impl.options.maxBodyBytes;
    // Copied out because `request` is moved away below, both on success and in failNow.
    HttpRequestId id = request->id;

    // Takes `request` by reference and moves it into `ready`, so each use must return straight
    // away: the pointer is null afterwards.
    auto failNow = [&](HttpError kind, std::string error) {
        impl.Fail(*request, kind, std::move(error));
        impl.ready.push_back(std::move(request));
        return id;
    };
    if (std::string why = WebUrlError(url); !why.empty()) return failNow(HttpError::InvalidUrl, why);
    // Written as a negation so that NaN is refused too, since NaN > 0 is false. Exactly 86400 s is
    // accepted.
    if (!(timeoutSeconds > 0) || timeoutSeconds > kMaxTimeoutSeconds) {
        return failNow(HttpError::InvalidUrl, fmt::format("timeout must be between 0 and {:g} s", kMaxTimeoutSeconds));
    }
    if (!impl.multi) return failNow(HttpError::Network, "HTTP client unavailable");

    // libcurl wants a terminated string, which a string_view doesn't promise.
    std::string urlText(url);
    request->easy = curl_easy_init();
    if (!request->easy) return failNow(HttpError::Network, "could not create a transfer");
    if (std::string error = impl.Configure(*request, urlText); !error.empty()) {
        // Cleaned up directly, not through Release, because the handle was never added to `multi`.
        curl_easy_cleanup(request->easy);
        request->easy = nullptr;
        return failNow(HttpError::Network, error);
    }
    if (curl_multi_add_handle(impl.multi, request->easy) != CURLM_OK) {
        curl_easy_cleanup(request->easy);
        request->easy = nullptr;
        return failNow(HttpError::Network, "could not start the transfer");
    }
    impl.active.emplace(id, std::move(request));
    return id;
}

// An id that is unknown, or whose callback has already begun, changes nothing.
void HttpClient::Cancel(HttpRequestId id) {
    Impl& impl = *impl_;
    // A running transfer is cut off here. Callbacks may do this because Poll calls them only after
    // curl_multi_perform has returned.
    if (auto found = impl.active.find(id); found != impl.active.end()) {
        impl.Release(*found->second);
        impl.active.erase(found);
        return;
    }
    // Searching `delivering` as well lets one callback cancel another that is still waiting in the
    // same Poll.
    for (auto* queue : {&impl.ready, &impl.delivering}) {
        auto match = std::find_if(queue->begin(), queue->end(), [id](const auto& r) { return r->id == id; });
        if (match != queue->end()) {
            queue->erase(match);
            return;
        }
    }
}

void HttpClient::Poll() {
    Impl& impl = *impl_;
    // With no transfer running libcurl is left alone, but requests refused by Get are still
    // delivered below.
    if (impl.multi && !impl.active.empty()) {
        int running = 0;
        // An error is only logged: the requests stay in `active` and the next Poll tries again.
        if (CURLMcode code = curl_multi_perform(impl.multi, &running); code != CURLM_OK) {
            log::Warning("HTTP transfers stalled: {}", curl_multi_strerror(code));
        }
        impl.CollectFinished();
    }
    // Requests that callbacks start now are called back on a later Poll, so a retry loop cannot spin here.
    impl.delivering.swap(impl.ready);
    while (!impl.delivering.empty()) {
        // Taken out of the queue before the call, so the request and its response live until the
        // callback returns, even if the callback cancels its own id or others.
        Impl::RequestPtr request = std::move(impl.delivering.front());
        impl.delivering.pop_front();
        // A failing callback is the caller's fault, not the frame's: say so and go on with the other answers.
        if (request->callback) {
            try {
                request->callback(request->response);
            } catch (const std::exception& error) {
                log::Error("A web request's callback failed: {}", error.what());
            }
        }
    }
}

// A request whose callback is running has left the queues and isn't counted, so the callback of
// the last one sees 0.
std::size_t HttpClient::Pending() const {
    return impl_->active.size() + impl_->ready.size() + impl_->delivering.size();
}

}  // namespace hearth
