/*
 * Makes a directory with a unique name and deletes its whole tree on destruction.
 */
#include "Platform/Engine/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Engine
{
TemporaryFolder::TemporaryFolder(std::string_view prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
    // mkdtemp replaces the six X characters in place, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("Cannot make a temporary folder in " + pattern);
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // Receives a failed removal, which would otherwise be thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
} // namespace Engine
