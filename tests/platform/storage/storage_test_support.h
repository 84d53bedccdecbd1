#pragma once
// Shared by the storage tests: an outside reader of settings.db (the temporary folder and the log recorder are
// every test's).

#include "support/log_recorder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace hearth::test {

/// A row as an outside tool sees it: SQLite's type name and the value as text.
struct Row {
    std::string type, value;
    bool operator==(const Row&) const = default;
};

/// Reads settings.db the way an outside tool would, through its own connection.
inline std::map<std::string, Row> ReadFile(const std::filesystem::path& file) {
    std::map<std::string, Row> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, typeof(value), value FROM settings", -1, &statement, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                auto text = [&](int column) {
                    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                    return std::string(data ? data : "", sqlite3_column_bytes(statement, column));
                };
                rows[text(0)] = {text(1), text(2)};
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace hearth::test
