#pragma once
#include <filesystem>
#include <string>

namespace Ads
{
// The device's unique identifier as the ad networks know it: 32 hexadecimal digits made once
// from the system's random source and kept in the file "AdDeviceId" of the data folder.
class DeviceId
{
public:
    static constexpr const char* kFileName = "AdDeviceId";
    static constexpr std::size_t kLength = 32;

    // Reads the kept identifier, or makes and keeps a new one when the file is missing or
    // damaged. A file that cannot be written is logged; the identifier then lasts this run.
    static std::string Get();
    static std::string LoadOrCreate(const std::filesystem::path& folder);

    static bool IsValid(std::string_view text);
};
} // namespace Ads
