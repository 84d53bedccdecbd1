#include "platform/net/web_url.h"

#include <curl/curl.h>

#include <memory>

namespace hearth {

namespace {

constexpr std::size_t kMaxUrlLength = 8 * 1024;

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct PartDeleter {
    void operator()(char* part) const { curl_free(part); }
};
using Part = std::unique_ptr<char, PartDeleter>;

Part GetPart(CURLU* url, CURLUPart which) {
    char* part = nullptr;
    if (curl_url_get(url, which, &part, 0) != CURLUE_OK) return nullptr;
    return Part(part);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

std::string WebUrlError(std::string_view url) {
    if (url.empty()) return "empty URL";
    if (url.size() > kMaxUrlLength) return "URL longer than 8 KiB";
    for (unsigned char c : url) {
        // A browser or a log would read these differently from us; real URLs percent-encode them.
        if (c <= 0x20 || c >= 0x7f) return "URL contains a space, control or non-ASCII character";
    }
    // The URL parser forgives "http:/host" and "http:host"; we want the plain form only.
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) return "only http and https URLs";
    // Browsers read a backslash as a slash and the URL parser does not: the two would see different hosts.
    if (url.find('\\') != std::string_view::npos) return "URL contains a backslash";
    // The parser also takes "https:///host" as "https://host".
    if (std::size_t authority = url.find("://") + 3; authority < url.size() && url[authority] == '/') {
        return "URL has no host";
    }

    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed) return "out of memory";
    std::string copy(url);
    if (CURLUcode code = curl_url_set(parsed.get(), CURLUPART_URL, copy.c_str(), 0); code != CURLUE_OK) {
        return std::string("malformed URL: ") + curl_url_strerror(code);
    }
    Part host = GetPart(parsed.get(), CURLUPART_HOST);
    if (!host || host.get()[0] == '\0') return "URL has no host";
    // "https://bank.example@elsewhere" reads as one host and goes to another.
    if (GetPart(parsed.get(), CURLUPART_USER) || GetPart(parsed.get(), CURLUPART_PASSWORD)) {
        return "URL carries a user name or password";
    }
    return {};
}

}  // namespace hearth
