#pragma once
#include <filesystem>
#include <string_view>

namespace Engine
{
// A fresh folder under the system's temporary folder, removed with everything in it when this goes.
class TemporaryFolder
{
public:
    // Throws std::runtime_error when no folder can be made.
    explicit TemporaryFolder(std::string_view prefix = "zarnith-");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
} // namespace Engine
