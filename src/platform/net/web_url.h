#pragma once
// The one gate for URLs that leave the program: the HTTP client fetches them and OpenUrl hands them to a browser.

#include <string>
#include <string_view>

namespace hearth {

/// Why `url` is not an absolute http or https URL we are willing to use, or an empty string when it is.
/// Refused: other schemes, a missing host, user names or passwords, spaces, control or non-ASCII bytes,
/// and anything longer than 8 KiB.
std::string WebUrlError(std::string_view url);

inline bool IsWebUrl(std::string_view url) { return WebUrlError(url).empty(); }

}  // namespace hearth
