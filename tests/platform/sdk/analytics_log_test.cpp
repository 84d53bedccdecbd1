// The analytics log: a file that keeps within its bound, one old file beside it, across runs.

#include "platform/sdk/analytics_log.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using hearth::JsonWriter;
using hearth::sdk::AnalyticsLog;

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Event(int n) { return "event_" + std::to_string(n); }
void Report(AnalyticsLog& log, int n) {
    log.Write(AnalyticsLog::Sdk::Xr, "TJCustomEvent", [&](JsonWriter& w) { w.String(Event(n)); });
}
// Builds the exact lines that Report leaves in the file, so the two have to change together.
std::vector<std::string> Expected(std::initializer_list<int> events) {
    std::vector<std::string> lines;
    for (int n : events) lines.push_back(R"({"sdk":"Xr","call":"TJCustomEvent","args":[")" + Event(n) + R"("]})");
    return lines;
}

TEST(AnalyticsLog, PastItsLimitTheFileMovesAsideAndOnlyTheLatestOldFileIsKept) {
    hearth::test::TempDir dir;
    const fs::path current = dir / AnalyticsLog::kFileName, old = dir / AnalyticsLog::kOldFileName;
    // The extra 1 is for the newline, which Expected leaves out. One line can stand for all of
    // them because the event numbers in this test have a single digit.
    const std::uintmax_t line = Expected({0})[0].size() + 1;
    const std::uintmax_t limit = 3 * line;  // three lines a file
    {
        // The block ends this log before a second one opens the same folder, as a new run would.
        AnalyticsLog log(dir.Path(), limit);
        // Events 0 to 2 fill the file, 3 moves them aside, and 6 moves 3 to 5 aside in their
        // place. From then on 0 to 2 exist in memory only.
        for (int n = 0; n < 8; ++n) Report(log, n);
        EXPECT_EQ(log.Recent().size(), 8u) << "memory keeps what the file moved aside";
    }
    EXPECT_EQ(Lines(current), Expected({6, 7}));
    EXPECT_EQ(Lines(old), Expected({3, 4, 5}));

    // The next run goes on from the size the file has: one more fits, the one after moves it aside.
    AnalyticsLog next(dir.Path(), limit);
    Report(next, 8);
    EXPECT_EQ(Lines(current), Expected({6, 7, 8}));
    Report(next, 9);
    EXPECT_EQ(Lines(current), Expected({9}));
    EXPECT_EQ(Lines(old), Expected({6, 7, 8}));
    EXPECT_LE(fs::file_size(current), limit);
    EXPECT_LE(fs::file_size(old), limit);
}

TEST(AnalyticsLog, ALineLongerThanTheLimitIsStillWrittenWhole) {
    hearth::test::TempDir dir;
    // Eight bytes are fewer than any one line has, so an empty file must take a line whatever the
    // limit says, and the second line then moves the first aside.
    AnalyticsLog log(dir.Path(), 8);
    Report(log, 0);
    Report(log, 1);
    EXPECT_EQ(Lines(dir / AnalyticsLog::kFileName), Expected({1}));
    EXPECT_EQ(Lines(dir / AnalyticsLog::kOldFileName), Expected({0}));
}

}  // namespace
