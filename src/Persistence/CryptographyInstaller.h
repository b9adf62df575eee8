#pragma once
#include <filesystem>
#include <string>

#include "Persistence/AesCrypter.h"
#include "Platform/Engine/JsonLimits.h"
#include "Platform/Engine/Injection/Installer.h"

namespace Moltrask::Persistence
{
// Switches encryption on for every state manager with the build's fixed key and vector, read
// from the resource "Cryptography.json" ({"Key": 64 hex digits, "InitializationVector": 32}).
// It must install before the save controller loads.
class CryptographyInstaller final : public Engine::IInstaller
{
public:
    static constexpr const char* kFileName = "Cryptography.json";
    static constexpr Engine::JsonLimits kLimits{64u << 10, 4};

    struct Settings
    {
        AesCrypter::KeyBytes Key{};
        AesCrypter::VectorBytes InitializationVector{};
    };

    // Throws std::runtime_error naming the file and the key when the file is missing or malformed.
    static Settings LoadSettings(const std::filesystem::path& file);
    static Settings LoadSettings(); // from the resources folder

    explicit CryptographyInstaller(Settings settings) : m_settings(settings) {}
    CryptographyInstaller() : CryptographyInstaller(LoadSettings()) {}

    // Switches encryption on; binds nothing into the container.
    void InstallBindings(Engine::Container&) override { Install(); }
    void Install() const;

private:
    Settings m_settings;
};
} // namespace Moltrask::Persistence
