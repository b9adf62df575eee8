#pragma once
#include <memory>
#include <string>

#include "Server/IRunStorage.h"

namespace Zarnith::Server
{
// The engine a --storage address names: "sqlite:FILE" or "postgresql://...". Throws StorageError.
class StorageFactory
{
public:
    static std::unique_ptr<IRunStorage> Open(const std::string& address);
};
} // namespace Zarnith::Server
