#pragma once
// Dates as an HTTP server writes them in a Date header.

#include "platform/math/types.h"

#include <optional>
#include <string_view>

namespace hearth {

/// Reads "Sun, 06 Nov 1994 08:49:37 GMT", or one of the two obsolete forms, "Sunday, 06-Nov-94 08:49:37 GMT" and
/// "Sun Nov  6 08:49:37 1994". Names are case-sensitive and the zone must be GMT; the weekday must be a real one but is
/// not checked against the date. A two-digit year below 70 is in the 2000s. Surrounding spaces and tabs are allowed.
/// Anything else, or an impossible date or time, gives nullopt. A leap second (:60) reads as :59.
std::optional<Instant> ParseHttpDate(std::string_view text);

}  // namespace hearth
