/*
 * Wraps SQLite's C calls so that each prepared statement is finalised with its object. A failed
 * prepare leaves a null handle: ok() reports it, step() gives SQLITE_ERROR and reset() skips it.
 * run() steps once and resets with cleared bindings, so one statement can be bound and run again
 * in a loop. lastError turns a connection's error into a sentence, and meansDamage picks out the
 * codes that say the file itself is bad.
 */
#include "sqlite.h"

#include <cstring>

namespace journal {

std::string lastError(sqlite3 *db)
{
    // SQLite gives no connection at all only when it could not allocate one.
    if (!db)
        return "out of memory";
    // Masking the extended code with 0xff leaves the primary code, so every form of SQLITE_FULL
    // reads the same.
    if ((sqlite3_extended_errcode(db) & 0xff) == SQLITE_FULL)
        return "the disk is full";
    std::string message = sqlite3_errmsg(db);
    // A system errno of 0 means the error had no system cause, and nothing is appended.
    if (const int code = sqlite3_system_errno(db); code != 0)
        message += std::string(" (") + std::strerror(code) + ")";
    return message;
}

bool meansDamage(int code)
{
    const int primary = code & 0xff;
    // Only the short read among I/O errors counts as damage; other I/O errors are not taken as a
    // sign of a bad file.
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || code == SQLITE_IOERR_SHORT_READ;
}

Statement::Statement(sqlite3 *db, std::string_view sql)
{
    // The text is passed with its length, so the view need not be terminated. On failure the
    // handle stays null and ok() is false.
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_statement, nullptr) != SQLITE_OK)
        m_statement = nullptr;
}

Statement::~Statement()
{
    // sqlite3_finalize ignores a null handle, so a statement that never prepared is destroyed
    // harmlessly.
    sqlite3_finalize(m_statement);
}

Statement &Statement::bind(int index, std::int64_t value)
{
    sqlite3_bind_int64(m_statement, index, value);
    return *this;
}

Statement &Statement::bind(int index, const std::string &value)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string may go away before the statement
    // steps.
    sqlite3_bind_text(m_statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement &Statement::bindTextOrNull(int index, const std::string &value)
{
    if (value.empty())
        sqlite3_bind_null(m_statement, index);
    else
        bind(index, value);
    return *this;
}

int Statement::step()
{
    return m_statement ? sqlite3_step(m_statement) : SQLITE_ERROR;
}

bool Statement::run()
{
    const int result = step();
    reset();
    // SQLITE_ROW also counts as success, so a statement yielding rows is run only to its first row
    // before the reset.
    return result == SQLITE_DONE || result == SQLITE_ROW;
}

void Statement::reset()
{
    if (m_statement) {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
}

std::int64_t Statement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

std::string Statement::text(int column) const
{
    // SQLite gives a null pointer for a NULL column, which becomes an empty string. The length
    // from sqlite3_column_bytes keeps any embedded zero bytes.
    const auto *chars = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return chars ? std::string(chars, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                 : std::string();
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

bool execute(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace journal
