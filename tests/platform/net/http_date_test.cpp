/*
 * Checks the header date parser with two tables: texts that must yield an exact Instant in
 * milliseconds since 1970, and texts that must yield nullopt. One moment in November 1994 is
 * written in three layouts, so their results can be compared directly. The near misses in the
 * second table show that parts of the layouts may not be mixed.
 */
#include "platform/net/http_date.h"

#include <gtest/gtest.h>

using namespace hearth;

TEST(ParseHttpDate, ReadsAllThreeFormsOfADateHeader) {
    constexpr Instant kNov1994 = 784111777000;
    struct Case {
        const char* text;
        Instant expected;
    };
    // Surrounding spaces and tabs are ignored, and second 60 gives the same value as second 59
    // would (1782863999000). Two-digit years split at 70: 69 reads as 2069 and 70 as 1970.
    for (auto [text, expected] : {
             Case{"Sun, 06 Nov 1994 08:49:37 GMT", kNov1994},
             Case{"Sunday, 06-Nov-94 08:49:37 GMT", kNov1994},
             Case{"Sun Nov  6 08:49:37 1994", kNov1994},
             Case{"Sun Nov 06 08:49:37 1994", kNov1994},
             Case{" \tSun, 06 Nov 1994 08:49:37 GMT  ", kNov1994},
             Case{"Thu, 01 Jan 1970 00:00:00 GMT", 0},
             Case{"Tue, 29 Feb 2028 23:59:59 GMT", 1835481599000},
             Case{"Tue, 30 Jun 2026 23:59:60 GMT", 1782863999000},  // leap second
             Case{"Saturday, 01-Jan-00 00:00:00 GMT", 946684800000},
             Case{"Tuesday, 31-Dec-69 00:00:00 GMT", 3155673600000},
             Case{"Thursday, 01-Jan-70 00:00:00 GMT", 0},
         }) {
        EXPECT_EQ(ParseHttpDate(text), expected) << text;
    }
}

TEST(ParseHttpDate, RejectsJunkAndImpossibleDates) {
    // The day takes two characters, so "Nov 6" with a single space fails where "Nov  6" passes.
    // Names are case-sensitive, the day is checked against its month and year (2026 has no 29
    // February), and seconds stop at 60.
    for (const char* text : {
             "",
             "yesterday",
             "784111777",
             "1994-11-06T08:49:37Z",
             "Sun, 6 Nov 1994 08:49:37 GMT",
             "Sun, 06 Nov 94 08:49:37 GMT",
             "Sun, 06 Nov 1994 08:49:37 UTC",
             "Sun, 06 Nov 1994 08:49:37 +0000",
             "Sun, 06 Nov 1994 08:49:37",
             "Sun, 06 Nov 1994 08:49 GMT",
             "Sun, 06 Nov 1994 08:49:37 GMT trailing",
             "sun, 06 Nov 1994 08:49:37 GMT",
             "Sun, 06 nov 1994 08:49:37 GMT",
             "Sun 06 Nov 1994 08:49:37 GMT",
             "Sunday, 06 Nov 1994 08:49:37 GMT",
             "Sun, 06-Nov-94 08:49:37 GMT",
             "Sunday, 06-Nov-1994 08:49:37 GMT",
             "Sun Nov 6 08:49:37 1994",
             "Sun Nov  6 08:49:37 1994 GMT",
             "Xyz, 06 Nov 1994 08:49:37 GMT",
             "Sun, 06 Nox 1994 08:49:37 GMT",
             "Sun, 00 Nov 1994 08:49:37 GMT",
             "Sun, 31 Nov 1994 08:49:37 GMT",
             "Thu, 29 Feb 2026 08:49:37 GMT",
             "Sun, 06 Nov 1994 24:00:00 GMT",
             "Sun, 06 Nov 1994 08:60:00 GMT",
             "Sun, 06 Nov 1994 08:49:61 GMT",
             "Sun, 06 Nov 1994 0a:49:37 GMT",
         }) {
        EXPECT_EQ(ParseHttpDate(text), std::nullopt) << text;
    }
}
