/*
 * Checks an SQLite-backed settings store through its own getters, through a second read-only
 * connection that sees what has landed in the file, and through the log lines it leaves. Setters
 * change values in memory at once, Commit ends a frame by writing the net change, and a new store
 * on the same folder shows what survived. The harsher tests damage the file, kill a writer, or
 * fill or lock a small disk. Those that need a kill or a mount run in a forked child, whose
 * results come back by pipe or exit status.
 */
#include "platform/storage/settings_store.h"

#include "storage_test_support.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <limits>
#include <thread>

using namespace hearth;
using namespace hearth::test;
namespace fs = std::filesystem;

namespace {

// GoogleTest builds a new fixture for each test, so no file or log line carries over. The stores
// are locals of the test bodies and so are closed before `dir` and `log` are destroyed.
class SettingsStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return dir / SettingsStore::kFileName; }
    TempDir dir;
    LogRecorder log;
};

TEST_F(SettingsStoreTest, KeepsEachTypeAsItsOwnSqlTypeAcrossRuns) {
    // The length is passed because the text holds a zero byte, at which the constructor taking
    // just a pointer would stop.
    const std::string text("crème\0brûlée 🍮", 17);
    // The lowest 64-bit value would not survive a step through a narrower integer.
    const std::int64_t big = std::numeric_limits<std::int64_t>::min();
    {
        // The inner scope ends this store before the file is read and before a second store opens
        // it, so the later checks cannot be met from this object's memory.
        SettingsStore store(dir.Path());
        ASSERT_TRUE(store.Healthy()) << store.LastError();
        store.SetInt("MONEY", 300);
        store.SetInt("LOWEST", big);
        store.SetReal("VOLUME", 0.25);
        store.SetReal("FAR", std::numeric_limits<double>::infinity());
        store.SetText("NAME", text);
        EXPECT_TRUE(store.Commit());
    }
    // What an outside tool reads.
    auto rows = ReadFile(File());
    EXPECT_EQ(rows["MONEY"], (Row{"integer", "300"}));
    EXPECT_EQ(rows["LOWEST"], (Row{"integer", std::to_string(big)}));
    EXPECT_EQ(rows["VOLUME"], (Row{"real", "0.25"}));
    // Only the type is compared, as the text form of infinity is SQLite's own choice; the value
    // itself is checked through the store further down.
    EXPECT_EQ(rows["FAR"].type, "real");
    EXPECT_EQ(rows["NAME"], (Row{"text", text}));

    SettingsStore store(dir.Path());
    EXPECT_EQ(store.GetInt("MONEY"), 300);
    EXPECT_EQ(store.GetInt("LOWEST"), big);
    EXPECT_EQ(store.GetReal("VOLUME"), 0.25);
    EXPECT_TRUE(std::isinf(store.GetReal("FAR")));
    EXPECT_EQ(store.GetText("NAME"), text);
    // Keys come back sorted by name, not in the order they were set, which was MONEY, LOWEST,
    // VOLUME, FAR, NAME.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"FAR", "LOWEST", "MONEY", "NAME", "VOLUME"}));

    struct Case {
        const char* key;
        SettingType type;
    };
    // NONE is never set, so it stands for the missing key; Has must agree with TypeOf for it as
    // for the others.
    for (auto [key, type] : {Case{"MONEY", SettingType::Int}, Case{"VOLUME", SettingType::Real},
                             Case{"NAME", SettingType::Text}, Case{"NONE", SettingType::None}}) {
        EXPECT_EQ(store.TypeOf(key), type) << key;
        EXPECT_EQ(store.Has(key), type != SettingType::None) << key;
    }
    // Reading a key as another type, or a missing key, gives the fallback.
    EXPECT_EQ(store.GetInt("VOLUME", -1), -1);
    // Not even an integer is widened to a real: MONEY holds 300, yet the fallback of -1.0 comes
    // back.
    EXPECT_EQ(store.GetReal("MONEY", -1.0), -1.0);
    EXPECT_EQ(store.GetText("MONEY", "none"), "none");
    EXPECT_EQ(store.GetInt("NONE", 7), 7);
    EXPECT_EQ(log.Count(log::Level::Error), 0);
}

TEST_F(SettingsStoreTest, ChangesAreSeenAtOnceAndReachTheFileOnlyAtCommit) {
    SettingsStore store(dir.Path());
    store.SetInt("MONEY", 300);
    store.SetInt("LEVEL", 4);
    store.SetText("HAT", "chef");
    EXPECT_EQ(store.GetInt("MONEY"), 300);
    EXPECT_TRUE(store.HasPending());
    // The outside connection sees committed rows only, so an empty result here proves that the
    // three values are still in memory alone.
    EXPECT_TRUE(ReadFile(File()).empty());
    store.Commit();
    EXPECT_EQ(ReadFile(File()).size(), 3u);

    // Within one frame: a delete, a type change, then a wipe followed by new values. Only the net result lands.
    store.Delete("HAT");
    store.SetReal("LEVEL", 4.5);
    EXPECT_FALSE(store.Has("HAT"));
    EXPECT_EQ(store.TypeOf("LEVEL"), SettingType::Real);
    store.Commit();
    auto rows = ReadFile(File());
    EXPECT_EQ(rows.count("HAT"), 0u);
    EXPECT_EQ(rows["LEVEL"], (Row{"real", "4.5"}));

    store.SetInt("GONE", 1);
    // The wipe must cover both the rows already in the file, MONEY and LEVEL, and GONE, which is
    // still pending. MONEY is set after it and so must survive: the order of calls within a frame
    // counts.
    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
    store.SetInt("MONEY", 10);
    store.Commit();
    EXPECT_EQ(ReadFile(File()), (std::map<std::string, Row>{{"MONEY", {"integer", "10"}}}));
}

TEST_F(SettingsStoreTest, AFrameWithNothingPendingTouchesNothing) {
    SettingsStore store(dir.Path());
    store.SetInt("MONEY", 300);
    store.Commit();
    // Size and modification time in nanoseconds together reveal a write, even one that leaves the
    // length as it was.
    auto stamp = [](const fs::path& file) {
        struct stat info{};
        stat(file.c_str(), &info);
        return std::pair(info.st_size, info.st_mtim.tv_nsec + info.st_mtim.tv_sec * 1'000'000'000LL);
    };
    // In WAL mode SQLite appends commits to this side file first, so watching the main file alone
    // would miss a write.
    fs::path wal = File().string() + "-wal";
    ASSERT_TRUE(fs::exists(wal)) << "expected WAL mode";
    auto before = std::pair(stamp(File()), stamp(wal));
    // Lets the clock move on, so that a stray write would get a later time stamp than the one just
    // taken.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    store.SetInt("MONEY", 300);  // The value it already holds.
    EXPECT_FALSE(store.HasPending());
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(store.Commit());
    EXPECT_EQ(std::pair(stamp(File()), stamp(wal)), before);
}

// The log is folded into the main file away from the frame; were that to stop, it would grow by every frame.
TEST_F(SettingsStoreTest, TheLogStaysBoundedOverManyFrames) {
    SettingsStore store(dir.Path());
    const std::string text(3000, 't');
    for (int frame = 0; frame < 6000; ++frame) {
        store.SetInt("FRAME", frame);
        // Cycling through 50 keys keeps the live data near 150 KB while the log sees 6000 writes.
        // The frame number at the end makes each text differ from the one it replaces, since
        // setting an equal value would leave nothing to write.
        store.SetText(fmt::format("T{}", frame % 50), text + std::to_string(frame));
        ASSERT_TRUE(store.Commit());
    }
    EXPECT_EQ(store.GetInt("FRAME"), 5999);
    // Unfolded, 6000 frames of about two pages each would make a log of some 50 MB.
    EXPECT_LT(fs::file_size(File().string() + "-wal"), 16u << 20);
    auto rows = ReadFile(File());
    // A commit may return true with its changes still pending, so the file may lag behind memory,
    // but only if HasPending says so.
    EXPECT_TRUE(rows["FRAME"].value == "5999" || store.HasPending()) << rows["FRAME"].value;
}

// SQLite stores a bound NaN as NULL, which would lose the real type. The store must refuse it,
// keep the earlier 2.0 and log the refusal.
TEST_F(SettingsStoreTest, RefusesARealThatIsNotANumber) {
    SettingsStore store(dir.Path());
    store.SetReal("SPEED", 2.0);
    store.SetReal("SPEED", std::nan(""));
    EXPECT_EQ(store.GetReal("SPEED"), 2.0);
    EXPECT_EQ(log.Count(log::Level::Error), 1);
}

// A copy of the game writes frames as fast as it can and is killed at some point; every frame that reached the file
// must be whole, and every frame it had committed must be there.
TEST_F(SettingsStoreTest, AKillNeverSplitsAFrame) {
    constexpr int kKeys = 24;
    // Length and letter both follow from the frame number, so a text from another frame is
    // noticed: frame 27 gives 3027 times 'b', frame 28 gives 3028 times 'c'.
    auto frameText = [](std::int64_t frame) { return std::string(3000 + frame % 500, char('a' + frame % 26)); };
    std::int64_t lastSeen = 0;
    for (int round = 0; round < 4; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            SettingsStore store(dir.Path());
            // Numbering goes on from what the last round left in the file, so frame numbers keep
            // rising across kills.
            for (std::int64_t frame = store.GetInt("FRAME") + 1;; ++frame) {
                // A purchase: the money and the item change in one frame, with a text big enough to span pages.
                for (int k = 0; k < kKeys; ++k) store.SetInt(fmt::format("K{}", k), frame);
                store.SetText("TEXT", frameText(frame));
                store.SetInt("FRAME", frame);
                if (!store.Commit()) _exit(3);
                // A number goes into the pipe only once nothing is pending, so each number the
                // parent reads stands for a frame that has reached the file.
                if (!store.HasPending() && write(pipeFds[1], &frame, sizeof frame) != sizeof frame) _exit(4);
            }
        }
        // The parent must give up its own writing end, or the draining loop below would never see
        // the end of the pipe and would block for good.
        close(pipeFds[1]);
        std::int64_t committed = 0;
        // Each round lets the writer run longer before the kill: 40, 190, 340, then 490 frames
        // past the last one seen.
        const std::int64_t target = 40 + round * 150;
        while (committed < lastSeen + target && read(pipeFds[0], &committed, sizeof committed) == sizeof committed) {
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // The writer kept going until the signal took hold, so the numbers left in the pipe are
        // read out; the last one is the newest frame known to be committed.
        for (std::int64_t more; read(pipeFds[0], &more, sizeof more) == sizeof more;) committed = more;
        close(pipeFds[0]);
        // Exit codes 3 and 4 mean that a commit or a pipe write failed in the child; either would
        // end it before the kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

        SettingsStore store(dir.Path());
        ASSERT_TRUE(store.Healthy()) << store.LastError();
        std::int64_t frame = store.GetInt("FRAME");
        EXPECT_GE(frame, committed) << "a committed frame was lost";
        // One frame more is allowed, because the kill can fall between a commit and the write that
        // reports it.
        EXPECT_LE(frame, committed + 1);
        for (int k = 0; k < kKeys; ++k) ASSERT_EQ(store.GetInt(fmt::format("K{}", k)), frame) << "round " << round;
        EXPECT_EQ(store.GetText("TEXT"), frameText(frame));
        lastSeen = frame;
    }
    EXPECT_EQ(log.Count(log::Level::Error), 0);
}

TEST_F(SettingsStoreTest, ADamagedFileIsMovedAsideAndAFreshOneStarts) {
    // A well-formed database, written the way an outside tool might.
    auto makeDatabase = [](const fs::path& file, const char* sql) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"not a database", [](const fs::path& file) { WriteBytes(file, std::string(5000, 'x')); }},
        {"damaged page",
         [&](const fs::path& file) {
             makeDatabase(file,
                          "CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                          "INSERT INTO settings SELECT 'KEY' || i, printf('%.80c', 'v') FROM n;");
             std::string bytes = ReadBytes(file);
             ASSERT_GT(bytes.size(), 3 * 4096u);
             // Bytes 4096 to 4159 open the second page. The first page, with the file header and
             // the schema, stays intact, so the damage shows only when the table itself is read.
             bytes.replace(4096, 64, std::string(64, '\xAB'));  // The table's root page header.
             WriteBytes(file, bytes);
         }},
        {"a table of another shape",
         [&](const fs::path& file) { makeDatabase(file, "CREATE TABLE settings(name, amount);"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        fs::path file = folder / SettingsStore::kFileName;
        c.make(file);
        // Taken before the store opens the folder, since the store then puts a new file under the
        // same name.
        const std::string original = ReadBytes(file);
        log.lines.clear();
        {
            SettingsStore store(folder.Path());
            EXPECT_TRUE(store.Healthy()) << store.LastError();
            EXPECT_TRUE(store.Keys().empty());
            store.SetInt("MONEY", 5);
            store.Commit();
        }
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            if (entry.path().filename().string().starts_with("settings.db.corrupt-")) aside.push_back(entry.path());
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(ReadBytes(aside[0]) == original) << "the damaged file must be kept as it was";
        EXPECT_TRUE(log.Contains("damaged") && log.Contains(aside[0].string())) << "the log names the copy";
        // Opening the folder once more proves that the fresh file was really saved and is not
        // itself taken for damaged.
        EXPECT_EQ(SettingsStore(folder.Path()).GetInt("MONEY"), 5);
    }
}

// SQLite treats a file of zero bytes as a valid database without tables.
TEST_F(SettingsStoreTest, AnEmptyFileIsAnEmptyStoreNotADamagedOne) {
    WriteBytes(File(), "");
    SettingsStore store(dir.Path());
    EXPECT_TRUE(store.Healthy());
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        EXPECT_EQ(entry.path().string().find("corrupt"), std::string::npos) << entry.path();
    }
    EXPECT_EQ(log.Count(log::Level::Error), 0);
}

TEST_F(SettingsStoreTest, AnUnusableFolderIsAClearMessageAndPlayGoesOnInMemory) {
    WriteBytes(dir / "file", "");
    // The parent is a regular file, so the folder cannot be created even by root, whom mere
    // permissions would not stop.
    fs::path folder = dir / "file" / "game";
    SettingsStore store(folder);
    EXPECT_FALSE(store.Persistent());
    EXPECT_FALSE(store.Healthy());
    EXPECT_NE(store.LastError().find(folder.string()), std::string::npos) << store.LastError();
    EXPECT_EQ(log.Count(log::Level::Error), 1);
    store.SetInt("MONEY", 3);
    EXPECT_FALSE(store.Commit());
    EXPECT_EQ(store.GetInt("MONEY"), 3);
}

// Runs `body` in a child with a private mount namespace and a small tmpfs at `mountPoint`, so that nothing is left
// mounted whatever happens. Skips where mounting is not allowed.
void WithSmallDisk(const fs::path& mountPoint, const std::function<void()>& body) {
    fs::create_directories(mountPoint);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A new namespace alone is not enough: where mounts are shared, the tmpfs would still
        // spread to the parent's namespace, so the whole tree is made private first.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=512k") != 0) {
            _exit(77);
        }
        body();
        // Failures recorded in the child stay in its own memory, so they travel as an exit status.
        // 77 is kept apart from 0 and 1 to mean that mounting was refused.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died, status " << status;
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the failures printed above by the child";
}

TEST_F(SettingsStoreTest, AFullDiskIsReportedOnceAndTheFramesLandWhenThereIsRoomAgain) {
    fs::path disk = dir / "disk";
    WithSmallDisk(disk, [&] {
        SettingsStore store(disk);
        store.SetInt("MONEY", 100);
        store.SetInt("GONE", 1);
        ASSERT_TRUE(store.Commit());

        // Fill the disk to the last byte.
        fs::path filler = disk / "filler";
        int fd = open(filler.c_str(), O_WRONLY | O_CREAT, 0644);
        std::string block(4096, 'f');
        while (write(fd, block.data(), block.size()) > 0) {
        }
        close(fd);

        // Frame 1 buys a hat for 30, frame 2 a pan for 20 and drops a key; neither can land.
        store.SetInt("MONEY", 70);
        // This text needs about five pages of 4096 bytes, which a filled disk cannot give.
        store.SetText("HAT", std::string(20000, 'h'));
        EXPECT_FALSE(store.Commit());
        store.SetInt("MONEY", 50);
        store.SetInt("PAN", 1);
        store.Delete("GONE");
        EXPECT_FALSE(store.Commit());
        EXPECT_FALSE(store.Healthy());
        EXPECT_NE(store.LastError().find("full"), std::string::npos) << store.LastError();
        EXPECT_EQ(log.Count(log::Level::Error), 1) << "one line per spell of failure, not one per frame";
        EXPECT_EQ(store.GetInt("MONEY"), 50) << "play goes on from memory";
        auto rows = ReadFile(disk / SettingsStore::kFileName);
        EXPECT_EQ(rows["MONEY"].value, "100") << "nothing of a failed frame lands";
        EXPECT_EQ(rows.count("HAT"), 0u);

        fs::remove(filler);
        store.SetInt("LEVEL", 2);
        // One commit must bring in everything the two failed frames left pending, along with
        // LEVEL. MONEY lands as 50, the latest value, and the 70 in between never reaches the
        // file.
        EXPECT_TRUE(store.Commit());
        EXPECT_TRUE(store.Healthy());
        EXPECT_TRUE(store.LastError().empty());
        rows = ReadFile(disk / SettingsStore::kFileName);
        EXPECT_EQ(rows["MONEY"].value, "50");
        EXPECT_EQ(rows["HAT"].value.size(), 20000u);
        EXPECT_EQ(rows["PAN"].value, "1");
        EXPECT_EQ(rows["LEVEL"].value, "2");
        EXPECT_EQ(rows.count("GONE"), 0u);
    });
}

TEST_F(SettingsStoreTest, AReadOnlyDiskStillShowsTheSavedProgressAndSavesOnceWritable) {
    fs::path disk = dir / "disk";
    WithSmallDisk(disk, [&] {
        {
            SettingsStore store(disk);
            // There is no Commit here: the 300 read below depends on the store writing its pending
            // changes when it is destroyed. The scope also closes the file, as Linux refuses a
            // read-only remount while a file is open for writing.
            store.SetInt("MONEY", 300);
        }
        ASSERT_EQ(mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        SettingsStore store(disk);
        EXPECT_EQ(store.GetInt("MONEY"), 300);
        // Unlike the unusable folder, this one has a file behind it, so the store counts as
        // persistent though it is not healthy.
        EXPECT_TRUE(store.Persistent());
        EXPECT_FALSE(store.Healthy());
        EXPECT_NE(store.LastError().find("Read-only"), std::string::npos) << store.LastError();
        store.SetInt("MONEY", 250);
        EXPECT_FALSE(store.Commit());
        EXPECT_EQ(store.GetInt("MONEY"), 250);

        ASSERT_EQ(mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT, nullptr), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));  // Reopening is tried once a second.
        // Nothing is set again after the remount; the 250 from the failed commit must have stayed
        // pending.
        EXPECT_TRUE(store.Commit());
        EXPECT_TRUE(store.Healthy());
        EXPECT_EQ(ReadFile(disk / SettingsStore::kFileName)["MONEY"].value, "250");
    });
}

}  // namespace
