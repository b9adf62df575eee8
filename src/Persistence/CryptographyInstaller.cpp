/*
 * Turns a JSON file of hex text into a key and a vector, and sets them up as the AES crypter
 * shared through StateManagerConfiguration. LoadSettings narrows down step by step: file present,
 * within the limits, a JSON object, no foreign members, and last the digits themselves. The first
 * step that fails throws through Fail, so a caller gets both values or none. Install reads no
 * file; it works from the settings the constructor stored.
 */
#include "Persistence/CryptographyInstaller.h"

#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>

#include "Persistence/StateManagerConfiguration.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Paths.h"

namespace Moltrask::Persistence
{
namespace
{
// Answers 0 to 15 for either letter case, or -1, which no digit yields, so callers need only test
// the sign.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view problem)
{
    throw std::runtime_error(Engine::Debug::Format("{0}: {1}", file.string(), problem));
}

// The size of out sets the length demanded: a span of 32 bytes needs exactly 64 digits.
void ReadHex(const nlohmann::json& document, const char* key, std::span<std::uint8_t> out,
             const std::filesystem::path& file)
{
    const auto member = document.find(key);
    if (member == document.end() || !member->is_string())
        Fail(file, Engine::Debug::Format("\"{0}\" must be a string of {1} hex digits", key, out.size() * 2));
    const std::string& text = member->get_ref<const std::string&>();
    if (text.size() != out.size() * 2)
        Fail(file, Engine::Debug::Format("\"{0}\" must have {1} hex digits, not {2}", key, out.size() * 2, text.size()));
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        const int high = HexDigit(text[2 * i]);
        const int low = HexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0)
            Fail(file, Engine::Debug::Format("\"{0}\" holds a character that is not a hex digit", key));
        // The first digit of a pair is the high half: "7f" gives 7 * 16 + 15 = 127.
        out[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
}
} // namespace

CryptographyInstaller::Settings CryptographyInstaller::LoadSettings(const std::filesystem::path& file)
{
    const std::optional<std::string> text = Engine::FileSystem::Default().ReadAll(file);
    if (!text)
        Fail(file, "the cryptography settings are missing");
    if (const std::string excess = kLimits.Check(*text); !excess.empty())
        Fail(file, "the file is " + excess);
    // With exceptions off, bad syntax yields a discarded value, which is no object either, so one
    // check covers both cases.
    const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object())
        Fail(file, "not a JSON object");
    for (const auto& [key, value] : document.items())
        if (key != "Key" && key != "InitializationVector")
            Fail(file, Engine::Debug::Format("unknown key \"{0}\"", key));
    Settings settings;
    ReadHex(document, "Key", settings.Key, file);
    ReadHex(document, "InitializationVector", settings.InitializationVector, file);
    return settings;
}

CryptographyInstaller::Settings CryptographyInstaller::LoadSettings()
{
    return LoadSettings(Engine::Paths::ResourcesFolder() / kFileName);
}

void CryptographyInstaller::Install() const
{
    // The crypter goes in before the flag, so encryption is not switched on here without one.
    StateManagerConfiguration::SetCrypter(std::make_shared<AesCrypter>(m_settings.Key, m_settings.InitializationVector));
    StateManagerConfiguration::SetEncryptData(true);
}
} // namespace Moltrask::Persistence
