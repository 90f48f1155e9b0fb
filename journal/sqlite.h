#pragma once
// A thin hold on SQLite's C interface: prepared statements that finalise
// themselves, and the last error of a connection as a sentence.

#include <cstdint>
#include <string>
#include <string_view>

#include <sqlite3.h>

namespace journal {

// SQLite's message for the connection's last error, with the system's reason
// when there is one ("disk I/O error (Input/output error)"); a full disk is
// "the disk is full".
std::string lastError(sqlite3 *db);

// Whether an error says that the file is not what it was: damaged, no
// longer a database, or shorter than its own log says.
bool meansDamage(int code);

class Statement
{
public:
    Statement(sqlite3 *db, std::string_view sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool ok() const { return m_statement != nullptr; }

    Statement &bind(int index, std::int64_t value);
    Statement &bind(int index, const std::string &value);
    // The text, or NULL for an empty one.
    Statement &bindTextOrNull(int index, const std::string &value);

    // One step: SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    // Runs the statement to its end; true when it went through.
    bool run();
    void reset();

    std::int64_t integer(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;

private:
    sqlite3_stmt *m_statement = nullptr;
};

// Runs statements that take no values; true when every one went through.
bool execute(sqlite3 *db, const char *sql);

} // namespace journal
