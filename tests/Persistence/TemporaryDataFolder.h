/*
 * Redirects the engine's static persistent-data and assets paths to a randomly named temp folder
 * for the object's lifetime, and reads and writes files as raw bytes. The paths are shared by the
 * whole process, so only one instance should be alive at a time: a second would redirect the
 * first, and whichever dies first resets both.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "Persistence/StateManagerConfiguration.h"
#include "Platform/Engine/Paths.h"

namespace TestSupport
{
// A fresh persistent-data folder (and an empty assets folder) for one test; gone afterwards.
class TemporaryDataFolder
{
public:
    TemporaryDataFolder()
    {
        std::random_device random;
        m_root = std::filesystem::temp_directory_path() / ("zarnith-test-" + std::to_string(random()));
        std::filesystem::create_directories(m_root / "data");
        std::filesystem::create_directories(m_root / "assets" / "Resources");
        Engine::Paths::SetPersistentDataFolder(m_root / "data");
        Engine::Paths::SetAssetsFolder(m_root / "assets");
    }
    ~TemporaryDataFolder()
    {
        Engine::Paths::Reset();
        Moltrask::Persistence::StateManagerConfiguration::Reset();
        // With an error_code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }

    std::filesystem::path Data() const { return m_root / "data"; }
    std::filesystem::path Resources() const { return m_root / "assets" / "Resources"; }

    static std::string Read(const std::filesystem::path& path)
    {
        // A file that cannot be opened reads as an empty string, just like an empty one.
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

private:
    std::filesystem::path m_root;
};
} // namespace TestSupport
