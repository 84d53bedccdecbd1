#include "platform/storage/settings_store.h"

#include "platform/base/log.h"

#include <sqlite3.h>

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <mutex>
#include <system_error>
#include <thread>

namespace hearth {
namespace fs = std::filesystem;

namespace {

std::string Describe(sqlite3* db, int code) {
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    std::string kind = sqlite3_errstr(code & 0xff);
    return message == kind ? message : fmt::format("{} ({})", message, kind);
}

bool IsCorruption(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

/// settings.db.corrupt-20260101-120000, with a counter should that name be taken.
fs::path AsideName(const fs::path& path) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    fs::path aside = path;
    aside += fmt::format(".corrupt-{}", stamp);
    std::error_code ignored;
    for (int n = 2; fs::exists(aside, ignored); ++n) {
        aside = path;
        aside += fmt::format(".corrupt-{}-{}", stamp, n);
    }
    return aside;
}

/// Folds the log into the main file on a thread of its own: that step syncs the disk and can take tens of
/// milliseconds, which no frame should wait for. It works through its own connection, which SQLite allows beside the
/// writer; a kill in the middle is as safe as any other.
///
/// SQLite starts the log afresh only once a fold has caught up with every write, which never happens if frames keep
/// writing during the fold. So a fold holds the writer off: frames meanwhile stay pending (seen in memory, never
/// split) and land together just after it, and the log then starts over instead of growing without end.
class Checkpointer {
public:
    static constexpr int kFoldPages = 500;

    explicit Checkpointer(std::string path) : path_(std::move(path)), thread_([this] { Run(); }) {}
    ~Checkpointer() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    /// Called by SQLite after each commit with the length of the log.
    static int OnCommit(void* self, sqlite3*, const char*, int pages) {
        auto& checkpointer = *static_cast<Checkpointer*>(self);
        if (pages >= 2 * kFoldPages) checkpointer.overdue_ = true;
        if (pages >= kFoldPages) checkpointer.Request();
        return SQLITE_OK;
    }

    /// The writer takes this, without waiting, around each write; a fold keeps it.
    std::mutex writing;
    /// The fold asked for has not begun while the log kept growing (a busy machine): the writer waits for it too.
    bool Overdue() const { return overdue_; }

private:
    void Request() {
        {
            std::lock_guard lock(mutex_);
            requested_ = true;
        }
        wake_.notify_one();
    }

    void Run() {
        sqlite3* db = nullptr;
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stop_ || requested_; });
            if (stop_) break;
            requested_ = false;
            lock.unlock();
            // A connection learns that the file is in WAL mode only from its first read; until then it cannot fold.
            if (!db &&
                (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
                 sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK)) {
                sqlite3_close(db);
                db = nullptr;
            }
            // A failure (a full disk, say) leaves the log to grow until a later try.
            if (db) {
                std::lock_guard held(writing);
                sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            }
            overdue_ = false;
            lock.lock();
        }
        sqlite3_close(db);
    }

    std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stop_ = false;
    std::atomic<bool> overdue_ = false;
    std::thread thread_;
};

}  // namespace

struct SettingsStore::Database {
    sqlite3* db = nullptr;
    std::unique_ptr<Checkpointer> checkpointer;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* clear = nullptr;

    ~Database() {
        StopCheckpointer();
        for (sqlite3_stmt* statement : {begin, commit, rollback, upsert, erase, clear}) sqlite3_finalize(statement);
        // Closing the last connection checkpoints the log into the main file and removes it.
        sqlite3_close_v2(db);
    }

    /// Folds go back to the writer, which then never holds a frame back.
    void StopCheckpointer() {
        if (!checkpointer) return;
        sqlite3_wal_hook(db, nullptr, nullptr);
        checkpointer.reset();
    }

    int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

    int Prepare() {
        struct Entry {
            sqlite3_stmt** statement;
            const char* sql;
        };
        for (auto [statement, sql] :
             {Entry{&begin, "BEGIN IMMEDIATE"}, Entry{&commit, "COMMIT"}, Entry{&rollback, "ROLLBACK"},
              Entry{&upsert, "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)"},
              Entry{&erase, "DELETE FROM settings WHERE key = ?1"}, Entry{&clear, "DELETE FROM settings"}}) {
            int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
            if (rc != SQLITE_OK) return rc;
        }
        return SQLITE_OK;
    }

    /// Runs a statement that yields no rows, leaving it ready to run again.
    int Run(sqlite3_stmt* statement) {
        int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
};

SettingsStore::SettingsStore(const fs::path& folder) : folder_(folder), path_(folder / kFileName) { OpenFile(); }

SettingsStore::SettingsStore() : memoryOnly_(true) {}

SettingsStore::~SettingsStore() {
    if (!Persistent()) return;
    nextReopen_ = {};
    if (database_) database_->StopCheckpointer();
    Commit();
    if (HasPending()) {
        log::Error("{} setting changes could not be saved to {} before closing: {}", pending_.keys.size(),
                   path_.string(), lastError_);
    }
}

/// One connection, set up and (when asked) read. `problem` is empty on success; `rc` then says what kind of failure.
struct SettingsStore::Connection {
    std::unique_ptr<Database> database;
    int rc = SQLITE_OK;
    std::string problem;
    std::map<std::string, Value, std::less<>> values;
    int ignoredRows = 0;

    bool Check(int code, const char* what) {
        if (code == SQLITE_OK || !problem.empty()) return problem.empty();
        rc = code;
        problem = fmt::format("{}: {}", what, Describe(database->db, code));
        return false;
    }
};

SettingsStore::Connection SettingsStore::Connect(const fs::path& path, bool immutable, bool load) {
    Connection c;
    c.database = std::make_unique<Database>();
    sqlite3*& db = c.database->db;
    // Immutable is for a read-only disk, where WAL mode cannot make its index file and would refuse to read at all.
    std::string name = immutable ? "file:" + path.string() + "?immutable=1" : path.string();
    int flags = immutable ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (!c.Check(sqlite3_open_v2(name.c_str(), &db, flags, nullptr), "cannot open")) return c;
    sqlite3_extended_result_codes(db, 1);

    // The integrity check is the first read, so a file that is no database fails here as well.
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    std::string verdict;
    while (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW) {
        if (verdict.empty()) verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    if (!c.Check(code == SQLITE_DONE ? SQLITE_OK : code, "integrity check")) return c;
    if (verdict != "ok") {
        c.rc = SQLITE_CORRUPT;
        c.problem = fmt::format("integrity check: {}", verdict);
        return c;
    }
    // Read before changing anything, so that a file that turns out not to be ours is moved aside as it was.
    code = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'settings'", -1,
                              &statement, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    bool hasTable = code == SQLITE_ROW;
    sqlite3_finalize(statement);
    if (!c.Check(code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code, "cannot read")) return c;
    if (load && hasTable) {
        code = sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &statement, nullptr);
        // A settings table of another shape is no store of ours: treat it as corrupt.
        if (code == SQLITE_ERROR) code = SQLITE_CORRUPT;
        while (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW) {
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                            sqlite3_column_bytes(statement, 0));
            switch (sqlite3_column_type(statement, 1)) {
                case SQLITE_INTEGER:
                    c.values.emplace(key, sqlite3_column_int64(statement, 1));
                    break;
                case SQLITE_FLOAT:
                    c.values.emplace(key, sqlite3_column_double(statement, 1));
                    break;
                case SQLITE_TEXT:
                    c.values.emplace(key, std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)),
                                                      sqlite3_column_bytes(statement, 1)));
                    break;
                default:
                    ++c.ignoredRows;
            }
            code = SQLITE_OK;
        }
        sqlite3_finalize(statement);
        if (!c.Check(code == SQLITE_DONE ? SQLITE_OK : code, "cannot read")) return c;
    }
    if (!immutable) {
        // NORMAL is durable against a killed process in WAL mode; only a power cut can lose the last frames.
        if (!c.Check(c.database->Exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL"), "cannot set up")) {
            return c;
        }
        if (!c.Check(c.database->Exec("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)"),
                     "cannot create the table")) {
            return c;
        }
        if (c.Check(c.database->Prepare(), "cannot prepare")) {
            c.database->checkpointer = std::make_unique<Checkpointer>(path.string());
            sqlite3_wal_hook(db, &Checkpointer::OnCommit, c.database->checkpointer.get());
        }
    }
    return c;
}

void SettingsStore::OpenFile() {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error || !fs::is_directory(folder_, error)) {
        Fail(fmt::format("Cannot use the data folder {}: {}. Progress is kept only until the game closes.",
                         folder_.string(), error ? error.message() : "it is not a folder"));
        return;
    }

    Connection c = Connect(path_, false, true);
    if (!c.problem.empty() && IsCorruption(c.rc)) {
        fs::path aside = AsideName(path_);
        c.database.reset();
        fs::rename(path_, aside, error);
        if (error) {
            Fail(
                fmt::format("{} is damaged ({}) and cannot be moved aside: {}. Progress is kept only until the game "
                            "closes.",
                            path_.string(), c.problem, error.message()));
            return;
        }
        // The log and index belong to the old file; keep them beside it so that it can still be read by hand.
        for (const char* suffix : {"-wal", "-shm"}) {
            fs::path companion = path_.string() + suffix;
            std::error_code ignored;
            if (fs::exists(companion, ignored)) fs::rename(companion, aside.string() + suffix, ignored);
        }
        log::Error("{} was damaged ({}); moved it to {} and started with fresh settings.", path_.string(), c.problem,
                   aside.string());
        c = Connect(path_, false, true);
    }
    if (!c.problem.empty() && fs::is_regular_file(path_, error)) {
        // Cannot write here (a read-only disk, say): still show the saved progress, and keep trying to save.
        Connection readOnly = Connect(path_, true, true);
        if (readOnly.problem.empty()) {
            values_ = std::move(readOnly.values);
            readOnly_ = true;
            // The system's word for it ("Read-only file system") says more to a player than SQLite's.
            std::string reason = access(folder_.c_str(), W_OK) != 0 ? std::strerror(errno) : c.problem;
            Fail(fmt::format("Cannot write {}: {}. Play goes on; saving is retried.", path_.string(), reason));
            return;
        }
    }
    if (!c.problem.empty()) {
        Fail(
            fmt::format("Cannot open {}: {}. Progress is kept only until the game closes.", path_.string(), c.problem));
        return;
    }
    if (c.ignoredRows > 0) {
        log::Warning("{}: ignored {} settings that are neither integer, real nor text", path_.string(), c.ignoredRows);
    }
    values_ = std::move(c.values);
    database_ = std::move(c.database);
}

std::int64_t SettingsStore::GetInt(std::string_view key, std::int64_t fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    const auto* value = std::get_if<std::int64_t>(&found->second);
    return value ? *value : fallback;
}

double SettingsStore::GetReal(std::string_view key, double fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    const auto* value = std::get_if<double>(&found->second);
    return value ? *value : fallback;
}

std::string SettingsStore::GetText(std::string_view key, std::string_view fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::string(fallback);
    const auto* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

SettingType SettingsStore::TypeOf(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return SettingType::None;
    return static_cast<SettingType>(found->second.index() + 1);
}

std::vector<std::string> SettingsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

void SettingsStore::SetInt(std::string_view key, std::int64_t value) { Set(key, value); }

void SettingsStore::SetReal(std::string_view key, double value) {
    // SQLite stores NaN as NULL, which would read back as a missing key.
    if (std::isnan(value)) {
        log::Error("Setting {} to a real that is not a number was refused", key);
        return;
    }
    Set(key, value);
}

void SettingsStore::SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void SettingsStore::Set(std::string_view key, Value value) {
    auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    if (found == values_.end()) found = values_.emplace(std::string(key), Value{}).first;
    found->second = value;
    auto change = pending_.keys.find(key);
    if (change == pending_.keys.end()) {
        pending_.keys.emplace(std::string(key), std::move(value));
    } else {
        change->second = std::move(value);
    }
}

void SettingsStore::Delete(std::string_view key) {
    auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    auto change = pending_.keys.find(key);
    if (change == pending_.keys.end()) {
        pending_.keys.emplace(std::string(key), std::nullopt);
    } else {
        change->second.reset();
    }
}

void SettingsStore::DeleteAll() {
    values_.clear();
    pending_.keys.clear();
    pending_.clearAll = true;
}

bool SettingsStore::Commit() {
    if (memoryOnly_) {
        pending_ = {};
        return true;
    }
    if (pending_.Empty()) return healthy_;
    if (!database_ && readOnly_) {
        // Reopening costs a file open and a check, so a disk that stays read-only is tried once a second.
        auto now = std::chrono::steady_clock::now();
        if (now < nextReopen_) return false;
        nextReopen_ = now + std::chrono::seconds(1);
        Connection c = Connect(path_, false, false);
        if (!c.problem.empty()) return false;
        database_ = std::move(c.database);
        readOnly_ = false;
    }
    if (!database_) return healthy_;
    std::unique_lock<std::mutex> writing;
    if (Checkpointer* checkpointer = database_->checkpointer.get()) {
        // A fold is catching up: this frame joins the next one, which is just as whole.
        if (checkpointer->Overdue()) return healthy_;
        writing = std::unique_lock(checkpointer->writing, std::try_to_lock);
        if (!writing) return healthy_;
    }
    if (!Write(pending_)) return false;
    pending_ = {};
    if (!healthy_) log::Info("Settings are saved to {} again.", path_.string());
    healthy_ = true;
    lastError_.clear();
    return true;
}

bool SettingsStore::Write(const Change& change) {
    Database& d = *database_;
    int rc = d.Run(d.begin);
    if (rc == SQLITE_OK && change.clearAll) rc = d.Run(d.clear);
    for (auto it = change.keys.begin(); rc == SQLITE_OK && it != change.keys.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* statement = value ? d.upsert : d.erase;
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            if (const auto* number = std::get_if<std::int64_t>(&*value)) {
                sqlite3_bind_int64(statement, 2, *number);
            } else if (const auto* real = std::get_if<double>(&*value)) {
                sqlite3_bind_double(statement, 2, *real);
            } else {
                const auto& text = std::get<std::string>(*value);
                sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        rc = d.Run(statement);
    }
    if (rc == SQLITE_OK) rc = d.Run(d.commit);
    if (rc == SQLITE_OK) return true;

    std::string reason = Describe(d.db, rc);
    // A failed COMMIT may leave the transaction open; the next attempt starts from scratch.
    if (!sqlite3_get_autocommit(d.db)) d.Run(d.rollback);
    Fail(fmt::format("Cannot save settings to {}: {}. Play goes on; saving is retried every frame.", path_.string(),
                     reason));
    return false;
}

void SettingsStore::Fail(std::string message) {
    // Logged once per spell of failure, not once per frame.
    if (healthy_) log::Error("{}", message);
    healthy_ = false;
    lastError_ = std::move(message);
}

}  // namespace hearth
