#include "platform/storage/protected_store.h"

#include "storage_test_support.h"

#include <cstdio>

using namespace hearth;
using namespace hearth::test;
namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema = "org.kelbrindo.Test";
constexpr const char* kToken = "uid=4711;token=Zq8Ls0-never-in-a-file";

/// True when any file under the folder holds the text as plain bytes.
bool AnyFileHolds(const fs::path& folder, const std::string& text) {
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file() && ReadBytes(entry.path()).find(text) != std::string::npos) return true;
    }
    return false;
}

// Runs inside a private session bus with an unlocked keyring (see the test below); skipped anywhere else.
TEST(ProtectedStoreInKeyring, StoresLooksUpAndClearsThroughTheKeyring) {
    if (!std::getenv("KEL_KEYRING_SESSION")) GTEST_SKIP() << "run by ProtectedStore.UsesARealKeyringWhenThereIsOne";
    LogRecorder log;
    {
        ProtectedStore store(kSchema);
        ASSERT_TRUE(store.Store("login", "old"));
        ASSERT_TRUE(store.Store("login", kToken));
        EXPECT_TRUE(store.UsesKeyring());
    }
    EXPECT_FALSE(AnyFileHolds(std::getenv("HOME"), kToken)) << "the keyring keeps it encrypted on disk";
    // A new store (as in the next run) finds it: it lives in the keyring, not in this object.
    ProtectedStore store(kSchema);
    EXPECT_EQ(store.Lookup("login"), kToken);
    EXPECT_EQ(store.Lookup("other"), std::nullopt);
    EXPECT_EQ(ProtectedStore("org.kelbrindo.Elsewhere").Lookup("login"), std::nullopt) << "schemas keep apart";
    store.Clear("login");
    EXPECT_EQ(ProtectedStore(kSchema).Lookup("login"), std::nullopt);
    EXPECT_TRUE(store.UsesKeyring());
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().second;
}

TEST(ProtectedStore, UsesARealKeyringWhenThereIsOne) {
    for (const char* tool : {"/usr/bin/dbus-run-session", "/usr/bin/gnome-keyring-daemon", "/usr/bin/dbus-send"}) {
        if (!fs::exists(tool)) GTEST_SKIP() << tool << " is not installed";
    }
    TempDir home;
    // A fresh bus and keyring daemon, waited for until it owns the secrets name, and stopped afterwards.
    const std::string script =
        "printf unlock | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 & "
        "keyring=$!; "
        "for i in $(seq 200); do dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
        "org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true && break; "
        "sleep 0.05; done; "
        "\"$0\" --gtest_filter=ProtectedStoreInKeyring.*; status=$?; kill $keyring; wait $keyring; exit $status";
    const std::string command = fmt::format(
        "env -i PATH=/usr/bin:/bin HOME='{}' KEL_KEYRING_SESSION=1 dbus-run-session -- sh -c '{}' '{}' 2>&1",
        home.Path().string(), script, fs::read_symlink("/proc/self/exe").string());
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    while (std::size_t size = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, size);
    int status = pclose(pipe);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    EXPECT_EQ(output.find("SKIPPED"), std::string::npos) << output;
}

TEST(ProtectedStore, WithoutAKeyringKeepsSecretsInMemoryAndSaysSoOnce) {
    // No bus to reach; this process has not spoken to one before, so the setting takes.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kelbrindo-bus", 1);
    unsetenv("DISPLAY");
    LogRecorder log;
    ProtectedStore store(kSchema);
    EXPECT_TRUE(store.Store("login", "first"));
    EXPECT_FALSE(store.UsesKeyring());
    EXPECT_TRUE(store.Store("login", kToken));
    EXPECT_EQ(store.Lookup("login"), kToken);
    EXPECT_EQ(store.Lookup("other"), std::nullopt);
    store.Clear("login");
    EXPECT_EQ(store.Lookup("login"), std::nullopt);
    EXPECT_EQ(log.Count(log::Level::Warning), 1);
    EXPECT_TRUE(log.Contains("memory"));
    for (const auto& line : log.lines) EXPECT_EQ(line.second.find(kToken), std::string::npos) << line.second;
}

}  // namespace
