/*
 * Checks where DefaultDataFolder puts a game's data for four values of XDG_DATA_HOME, and that it
 * creates the folder. HOME and XDG_DATA_HOME point into a temporary directory for the test and get
 * their old values back through ScopedEnv.
 */
#include "platform/storage/data_folder.h"

#include "storage_test_support.h"

using namespace hearth;
using namespace hearth::test;
namespace fs = std::filesystem;

namespace {

/// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, because the pointer from getenv may not survive the setenv below.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, FollowsXdgDataHomeElseHomeAndCreatesTheFolder) {
    TempDir dir;
    ScopedEnv home("HOME", (dir / "home").c_str());
    const std::string xdg = (dir / "xdg").string();
    struct Case {
        const char* xdgValue;
        fs::path expected;
    };
    // A relative XDG_DATA_HOME is invalid by the XDG rules and falls back like an unset one.
    for (const auto& [xdgValue, expected] :
         {Case{xdg.c_str(), dir / "xdg" / "game"}, Case{nullptr, dir / "home" / ".local" / "share" / "game"},
          Case{"", dir / "home" / ".local" / "share" / "game"},
          Case{"relative/data", dir / "home" / ".local" / "share" / "game"}}) {
        SCOPED_TRACE(xdgValue ? xdgValue : "(unset)");
        // Restored at the end of each pass, so one case does not see the value of the last.
        ScopedEnv data("XDG_DATA_HOME", xdgValue);
        EXPECT_EQ(DefaultDataFolder("game"), expected);
        EXPECT_TRUE(fs::is_directory(expected));
    }
}

}  // namespace
