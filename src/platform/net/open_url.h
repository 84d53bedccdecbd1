#pragma once
// Opening a web page in the user's browser, in a way tools can intercept.

#include <functional>
#include <string_view>

namespace hearth {

/// Does the opening of a URL that has already passed WebUrlError; returns whether it was started.
using UrlOpener = std::function<bool(std::string_view url)>;

/// Checks the URL (see WebUrlError), then hands it to the opener. Returns false, with a logged warning, when the URL
/// is refused or the opener could not start. Never waits for the browser. Main thread.
bool OpenUrl(std::string_view url);

/// Replaces the opener, e.g. with a recorder in tools and tests; an empty one restores the system browser.
void SetUrlOpener(UrlOpener opener);

/// The system opener: starts xdg-open with the URL as its one argument, no shell, and lets it run on its own.
bool OpenUrlInSystemBrowser(std::string_view url);

}  // namespace hearth
