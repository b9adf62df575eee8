#pragma once
#include <memory>
#include <string>

#include "Server/IRunStorage.h"

namespace Zarnith::Server
{
// The engine a --storage address names: "sqlite:FILE" or "postgresql://...", with the rank index
// a --rank-index address names in front of it (none when empty). Throws StorageError.
class StorageFactory
{
public:
    static std::unique_ptr<IRunStorage> Open(const std::string& address, const std::string& rankIndex);
};
} // namespace Zarnith::Server
