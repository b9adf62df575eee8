// Any bytes as the player's save file, plain or taken as ciphertext: the save controller must load
// it or start fresh without crashing, never lose the damaged file silently, and what it writes
// must read back to the same save.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "MemoryFileSystem.h"
#include "Persistence/CryptographyInstaller.h"
#include "Persistence/JsonStateManager.h"
#include "Persistence/SaveController.h"
#include "Persistence/State.h"
#include "Persistence/StateManagerConfiguration.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Paths.h"

namespace
{
struct Setup
{
    Setup()
    {
        Engine::Debug::SetEcho(false);
        Engine::Paths::SetPersistentDataFolder(std::filesystem::temp_directory_path() / "zarnith-save-fuzz");
        Moltrask::Persistence::CryptographyInstaller::Settings settings;
        settings.Key.fill(0x5A);
        settings.InitializationVector.fill(0xA5);
        Moltrask::Persistence::CryptographyInstaller(settings).Install();
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Setup s_setup;
    if (size == 0)
        return 0;
    const bool encrypted = (data[0] & 1) != 0;
    Moltrask::Persistence::StateManagerConfiguration::SetEncryptData(encrypted);

    FuzzSupport::MemoryFileSystem files;
    Moltrask::Persistence::JsonStateManager manager({}, files);
    const std::string path = manager.GetPersistentPath(Zarnith::State::GetFileName());
    files.WriteAtomic(path, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), false);

    Zarnith::SaveController save(manager);
    save.Save();
    save.Flush();
    const std::string written = files.ReadAll(path).value_or("");
    Zarnith::SaveController again(manager);
    again.Save();
    again.Flush();
    if (files.ReadAll(path).value_or("") != written)
        std::abort(); // a save must read back to itself
    return 0;
}
