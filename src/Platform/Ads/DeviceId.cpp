/*
 * Keeps a random identifier in a file so that later runs give the same one. LoadOrCreate returns
 * the stored text if IsValid accepts it; otherwise it makes a new identifier, tries to write it
 * and returns it even if that fails.
 */
#include "Platform/Ads/DeviceId.h"

#include <random>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Paths.h"

namespace Ads
{
namespace
{
std::string MakeIdentifier()
{
    constexpr char kDigits[] = "0123456789abcdef";
    std::random_device source;
    std::string identifier(DeviceId::kLength, '0');
    // The remainder runs from 0 to 15, so it never picks the array's closing null.
    for (char& digit : identifier)
        digit = kDigits[source() % 16];
    return identifier;
}
} // namespace

bool DeviceId::IsValid(std::string_view text)
{
    if (text.size() != kLength)
        return false;
    // Upper-case digits fail, as MakeIdentifier writes lower case only; a trailing newline already
    // failed above with 33 characters.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

std::string DeviceId::Get() { return LoadOrCreate(Engine::Paths::PersistentDataFolder()); }

std::string DeviceId::LoadOrCreate(const std::filesystem::path& folder)
{
    Engine::FileSystem& files = Engine::FileSystem::Default();
    const std::filesystem::path file = folder / kFileName;
    if (const std::optional<std::string> kept = files.ReadAll(file))
    {
        if (IsValid(*kept))
            return *kept;
        Engine::Debug::LogWarning("The ad device id in {0} is damaged; a new one replaces it", file.string());
    }
    std::string identifier = MakeIdentifier();
    if (const Engine::WriteResult written = files.WriteAtomic(file, identifier); !written)
        Engine::Debug::LogWarning("Cannot keep the ad device id in {0}: {1}", file.string(), written.error);
    return identifier;
}
} // namespace Ads
