/*
 * Runs SQL on one SQLite connection and turns its failures into StorageError. A Query borrows the
 * connection's cached statement for its text, binds the values, steps through the rows and resets
 * the statement when destroyed. Two live Queries must therefore not share one text on one
 * connection, and a Query must go before its connection does.
 */
#include "Server/SqliteConnection.h"

#include <sqlite3.h>

#include "Server/IRunStorage.h"

namespace Zarnith::Server
{
SqliteConnection::Query::Query(SqliteConnection& connection, const char* sql, const std::vector<Value>& values)
    : m_connection(connection), m_statement(connection.Prepared(sql))
{
    int number = 1;
    for (const Value& value : values)
    {
        // SQLite numbers named parameters by first appearance: "$3" may come first.
        const int index = sqlite3_bind_parameter_index(m_statement, ("$" + std::to_string(number++)).c_str());
        if (index == 0)
            throw StorageError(std::string("sqlite: a parameter is missing from ") + sql);
        // SQLITE_TRANSIENT makes SQLite copy the text, since the values may be temporaries that
        // are gone before Step runs.
        const int bound = std::holds_alternative<std::int64_t>(value)
                              ? sqlite3_bind_int64(m_statement, index, std::get<std::int64_t>(value))
                              : sqlite3_bind_text(m_statement, index, std::get<std::string>(value).data(),
                                                  static_cast<int>(std::get<std::string>(value).size()), SQLITE_TRANSIENT);
        if (bound != SQLITE_OK)
            connection.Fail();
    }
}

SqliteConnection::Query::~Query()
{
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

// A plain write is carried out by its first Step, which then returns false; false means finished,
// not failed.
bool SqliteConnection::Query::Step()
{
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        m_connection.Fail();
    return false;
}

std::int64_t SqliteConnection::Query::Integer(int column) const { return sqlite3_column_int64(m_statement, column); }

std::string SqliteConnection::Query::Text(int column) const
{
    // The text call comes first because it may convert the value, and the byte count must be that
    // of the converted text. A NULL column becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return text == nullptr ? std::string()
                           : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)));
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file)
{
    // SQLite counts its memory under one lock for the whole process unless told not to, before
    // its first connection: the readers of many threads would queue on it.
    static const int counting = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)counting;
    if (sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK)
    {
        // SQLite hands out a handle even when opening fails, unless memory ran out. It is closed
        // here because the destructor does not run after a throwing constructor, and the message
        // is copied first because it belongs to the handle.
        const std::string message = m_db != nullptr ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw StorageError("cannot open the SQLite file " + file.string() + ": " + message);
    }
    sqlite3_busy_timeout(m_db, 5000);
}

SqliteConnection::~SqliteConnection()
{
    // sqlite3_close refuses a connection that still has statements, so they are finalized first.
    for (const auto& [sql, statement] : m_prepared)
        sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

void SqliteConnection::Execute(const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK)
    {
        const std::string message = error != nullptr ? error : "unknown error";
        sqlite3_free(error);
        throw StorageError("sqlite: " + message);
    }
}

int SqliteConnection::Changes() const { return sqlite3_changes(m_db); }

// The cache compares addresses, not characters: a text must stay unchanged at its address, or
// another text placed there would get the old statement.
sqlite3_stmt* SqliteConnection::Prepared(const char* sql)
{
    if (const auto found = m_prepared.find(sql); found != m_prepared.end())
        return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        Fail();
    m_prepared.emplace(sql, statement);
    return statement;
}

// The result is ignored: SQLite may have ended the transaction itself after an error, and the
// exception already in flight is the one to report.
void SqliteConnection::Rollback() { sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr); }

void SqliteConnection::Fail() const { throw StorageError(std::string("sqlite: ") + sqlite3_errmsg(m_db)); }
} // namespace Zarnith::Server
