#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Zarnith::Server
{
// One connection to the SQLite file, with every statement it has run kept prepared. Used by one
// thread at a time.
class SqliteConnection
{
public:
    using Value = std::variant<std::int64_t, std::string>;

    // A prepared statement with its parameters bound in order; reset for its next use when it goes.
    class Query
    {
    public:
        Query(SqliteConnection& connection, const char* sql, const std::vector<Value>& values);
        ~Query();
        Query(const Query&) = delete;
        Query& operator=(const Query&) = delete;

        // True while there is a row to read.
        bool Step();
        std::int64_t Integer(int column) const;
        std::string Text(int column) const;

    private:
        SqliteConnection& m_connection;
        sqlite3_stmt* m_statement;
    };

    // Throws StorageError when the file cannot be opened.
    explicit SqliteConnection(const std::filesystem::path& file);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void Execute(const char* sql);
    // Runs `work` in one write transaction, rolled back when it throws.
    template <class Work>
    auto Transaction(Work&& work)
    {
        Execute("BEGIN IMMEDIATE");
        try
        {
            auto result = work();
            Execute("COMMIT");
            return result;
        }
        catch (...)
        {
            Rollback();
            throw;
        }
    }
    // Rows the last statement changed.
    int Changes() const;

private:
    sqlite3_stmt* Prepared(const char* sql);
    void Rollback();
    [[noreturn]] void Fail() const;

    sqlite3* m_db = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> m_prepared; // by the statement's text, which is a constant
};
} // namespace Zarnith::Server
