#pragma once
// Everything the game keeps between runs: one SQLite file, settings.db, in the data folder, with the table
// settings(key TEXT PRIMARY KEY, value) holding integers, reals and texts as such. Outside tools read that file.
//
// All values are read into memory at open and every read is served from there. A set is visible at once and is
// pending until Commit(), which the engine calls once at the end of each frame: it writes the frame's changes in one
// transaction, so a kill keeps either the whole frame or none of it (a power cut may lose the last frames; it never
// splits one).
//
// A corrupt file is moved aside (renamed, never deleted) and a fresh one made. A failing commit (full or read-only
// disk) is logged once and shown by Healthy() / LastError(); play goes on from memory and later commits retry the
// changes that did not land, in order and as whole frames, until they do.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hearth {

enum class SettingType { None, Int, Real, Text };

class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.db";

    /// Opens (or creates) folder/settings.db and reads it into memory. Never fails outright: when the folder or file
    /// cannot be used, the store works from memory alone and says why in LastError().
    explicit SettingsStore(const std::filesystem::path& folder);
    /// A store in memory alone, by design (runs that keep nothing on disk): always healthy, commits forget.
    SettingsStore();
    /// Commits what is pending, then closes.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// Reads return the fallback when the key is missing or holds another type.
    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
    double GetReal(std::string_view key, double fallback = 0.0) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;
    bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }
    SettingType TypeOf(std::string_view key) const;
    /// Every key, sorted.
    std::vector<std::string> Keys() const;

    /// Setting the value a key already holds changes nothing. A real that is not a number is refused (logged as an
    /// error), since the file could not hold it.
    void SetInt(std::string_view key, std::int64_t value);
    void SetReal(std::string_view key, double value);
    void SetText(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Writes every change made since the last successful commit in one transaction. A call with nothing pending
    /// touches nothing. Every few hundred written pages the file is tidied in the background for a few milliseconds;
    /// a frame that comes meanwhile is held back and lands with the next one (HasPending() says so), rather than wait.
    /// Returns Healthy().
    bool Commit();

    /// False while changes cannot be written (or the file could not be opened at all).
    bool Healthy() const { return healthy_; }
    /// Why not healthy, for the UI; empty when healthy.
    const std::string& LastError() const { return lastError_; }
    /// False when the store lives in memory alone for this run (the folder or the file could not be used at all).
    bool Persistent() const { return database_ != nullptr || readOnly_; }
    /// Whether changes wait for a commit to land.
    bool HasPending() const { return !pending_.Empty(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    using Value = std::variant<std::int64_t, double, std::string>;
    /// The net change of one or more whole frames: an optional wipe, then sets (a value) and deletes (none) by key.
    struct Change {
        bool clearAll = false;
        std::map<std::string, std::optional<Value>, std::less<>> keys;
        bool Empty() const { return !clearAll && keys.empty(); }
    };
    struct Database;
    struct Connection;
    static Connection Connect(const std::filesystem::path& path, bool immutable, bool load);

    void Set(std::string_view key, Value value);
    void OpenFile();
    bool Write(const Change& change);
    void Fail(std::string message);

    std::filesystem::path folder_;
    std::filesystem::path path_;
    std::map<std::string, Value, std::less<>> values_;
    Change pending_;
    std::unique_ptr<Database> database_;
    bool memoryOnly_ = false;
    bool readOnly_ = false;  ///< Values came from a file that could not be written; reopened now and then.
    std::chrono::steady_clock::time_point nextReopen_{};
    bool healthy_ = true;
    std::string lastError_;
};

}  // namespace hearth
