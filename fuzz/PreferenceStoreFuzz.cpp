// Loads any bytes as a preferences file: the store must never crash, and whatever it ends up
// holding must survive its own write and reload.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Preferences/PreferenceStore.h"

namespace
{
class MemoryFileSystem : public Engine::FileSystem
{
public:
    bool Exists(const std::filesystem::path& path) const override { return m_files.contains(path.string()); }
    std::optional<std::string> ReadAll(const std::filesystem::path& path) const override
    {
        const auto found = m_files.find(path.string());
        return found == m_files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    Engine::WriteResult WriteAtomic(const std::filesystem::path& path, std::string_view data, bool) override
    {
        m_files[path.string()] = std::string(data);
        return {};
    }
    std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view tag) override
    {
        const auto found = m_files.find(path.string());
        if (found == m_files.end())
            return std::nullopt;
        const std::string aside = path.string() + "." + std::string(tag);
        m_files[aside] = found->second;
        m_files.erase(path.string());
        return aside;
    }

private:
    std::map<std::string, std::string> m_files;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Engine::Debug::SetEcho(false);
    const std::filesystem::path file = "config/preferences.json";
    MemoryFileSystem files;
    files.WriteAtomic(file, std::string_view(reinterpret_cast<const char*>(data), size), false);

    Engine::PreferenceStore store(file, files);
    store.SetInt("FUZZ_MARK", 1);
    const std::string written = files.ReadAll(file).value_or("");

    Engine::LogCapture log;
    Engine::PreferenceStore reloaded(file, files);
    if (log.Count(Engine::LogType::Warning) != 0 || reloaded.GetInt("FUZZ_MARK") != 1)
        std::abort();
    reloaded.SetInt("FUZZ_MARK", 1);
    if (files.ReadAll(file).value_or("") != written)
        std::abort();
    return 0;
}
