/*
 * Picks a storage engine by the prefix of an address and puts a Redis rank index in front of it
 * when one is named. The database is made first and its ownership passes to the indexed storage,
 * so the caller holds a single IRunStorage either way.
 */
#include "Server/StorageFactory.h"

#include "Server/IndexedRunStorage.h"
#include "Server/PostgresRunStorage.h"
#include "Server/SqliteRunStorage.h"

namespace Zarnith::Server
{
namespace
{
std::unique_ptr<IRunStorage> Database(const std::string& address)
{
    constexpr std::string_view kSqlite = "sqlite:";
    // With position 0, rfind can match only at the very start, so this is a prefix test:
    // "sqlite:runs.db" leaves the file name "runs.db".
    if (address.rfind(kSqlite, 0) == 0)
    {
        const std::string file = address.substr(kSqlite.size());
        if (file.empty())
            throw StorageError("sqlite: needs a file name (sqlite:FILE)");
        return std::make_unique<SqliteRunStorage>(file);
    }
    if (address.rfind("postgresql://", 0) == 0 || address.rfind("postgres://", 0) == 0)
        return std::make_unique<PostgresRunStorage>(address);
    throw StorageError("unknown storage \"" + address + "\": use sqlite:FILE or postgresql://...");
}
} // namespace

std::unique_ptr<IRunStorage> StorageFactory::Open(const std::string& address, const std::string& rankIndex)
{
    std::unique_ptr<IRunStorage> database = Database(address);
    if (rankIndex.empty())
        return database;
    try
    {
        return std::make_unique<IndexedRunStorage>(std::move(database), std::make_unique<RedisRankIndex>(rankIndex));
    }
    catch (const RedisError& error)
    {
        // Rethrown as StorageError, which a bad address also raises, so one catch serves both
        // parts.
        throw StorageError(error.what());
    }
}
} // namespace Zarnith::Server
