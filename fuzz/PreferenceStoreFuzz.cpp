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
#include "MemoryFileSystem.h"


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Engine::Debug::SetEcho(false);
    const std::filesystem::path file = "config/preferences.json";
    FuzzSupport::MemoryFileSystem files;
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
