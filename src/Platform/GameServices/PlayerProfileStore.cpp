/*
 * Loads the player's profile from a JSON file, or makes one with a random id when no usable text
 * is found, and saves it again after a rename. Names read from the file and names given to Rename
 * both pass through ValidateName, and only the trimmed text it returns is stored. The profile in
 * memory is replaced only once a load has passed its checks.
 */
#include "Platform/GameServices/PlayerProfileStore.h"

#include <random>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileSystem.h"

namespace Zarnith
{
namespace
{
// Four random words of eight hex digits each give 32 digits, lowest nibble first: the word
// 0x1a2b3c4d becomes "d4c3b2a1".
std::string NewId()
{
    std::random_device random;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 4; ++i)
        for (unsigned word = random(), nibble = 0; nibble < 8; ++nibble, word >>= 4)
            id.push_back(kHex[word & 0xF]);
    return id;
}

// Counts code points; the text is UTF-8.
std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter such
    // as 0xC3 0xA9 counts once, by its first byte.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}
} // namespace

PlayerProfileStore::PlayerProfileStore(std::filesystem::path folder) : m_file(std::move(folder) / kFileName)
{
    Engine::FileSystem& files = Engine::FileSystem::Default();
    if (const std::optional<std::string> text = files.ReadAll(m_file))
    {
        if (LoadFrom(*text))
            return;
        const std::optional<std::filesystem::path> aside = files.MoveAside(m_file, "damaged");
        Engine::Debug::LogWarning("The player profile {0} cannot be read; it is kept as {1} and a new one is made",
                                  m_file.string(), aside ? aside->string() : std::string("(not kept)"));
    }
    m_profile.id = NewId();
    // With an id that starts "d4c3" the name is "Player d4c3", which keeps ValidateName's rules,
    // so the next start can load it.
    m_profile.name = "Player " + m_profile.id.substr(0, 4);
    Write();
}

bool PlayerProfileStore::LoadFrom(const std::string& text)
{
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object() || !document.contains("Id") || !document.contains("Name") ||
        !document["Id"].is_string() || !document["Name"].is_string())
        return false;
    const std::string id = document["Id"].get<std::string>();
    const Engine::Maybe<std::string> name = ValidateName(document["Name"].get<std::string>());
    if (id.empty() || name.HasError())
        return false;
    m_profile = PlayerProfile{id, name.Value()};
    return true;
}

bool PlayerProfileStore::Write()
{
    const nlohmann::json document{{"Id", m_profile.id}, {"Name", m_profile.name}};
    const Engine::WriteResult written = Engine::FileSystem::Default().WriteAtomic(m_file, document.dump(2));
    if (!written)
        Engine::Debug::LogError("The player profile could not be saved: {0}", written.error);
    return written.ok;
}

Engine::Maybe<std::string> PlayerProfileStore::ValidateName(std::string_view name)
{
    const auto first = name.find_first_not_of(" \t");
    const auto last = name.find_last_not_of(" \t");
    // For "  Ann " first is 2 and last is 4, so three characters are kept; a name of blanks only
    // finds npos and becomes empty.
    const std::string_view trimmed = first == std::string_view::npos ? std::string_view() : name.substr(first, last - first + 1);
    if (trimmed.empty())
        return Engine::Maybe<std::string>::FromError("A player name cannot be empty");
    for (std::size_t i = 0; i < trimmed.size(); ++i)
    {
        const auto c = static_cast<unsigned char>(trimmed[i]);
        // C0, DEL, and C1 (U+0080 to U+009F, 0xC2 0x80-0x9F in UTF-8).
        const bool c1 = c == 0xC2 && i + 1 < trimmed.size() && static_cast<unsigned char>(trimmed[i + 1]) <= 0x9F;
        if (c < 0x20 || c == 0x7F || c1)
            return Engine::Maybe<std::string>::FromError("A player name cannot hold control characters");
    }
    // dump throws type_error on text that is not valid UTF-8, so it serves as the check here.
    // Write dumps the name too, outside any try, and relies on this having passed.
    try
    {
        (void)nlohmann::json(std::string(trimmed)).dump();
    }
    catch (const nlohmann::json::type_error&)
    {
        return Engine::Maybe<std::string>::FromError("A player name must be UTF-8 text");
    }
    // The limit is in code points, not bytes: 24 two-byte letters pass with 48 bytes.
    if (CharacterCount(trimmed) > kMaxNameLength)
        return Engine::Maybe<std::string>::FromError("A player name has at most {0} characters", kMaxNameLength);
    return std::string(trimmed);
}

Engine::Maybe<PlayerProfile> PlayerProfileStore::Rename(std::string_view name)
{
    const Engine::Maybe<std::string> valid = ValidateName(name);
    if (valid.HasError())
        return Engine::Maybe<PlayerProfile>::FromError("{0}", valid.Error());
    // Write saves whatever m_profile holds, so the new name goes in first and the old one is put
    // back if saving fails.
    const std::string previous = m_profile.name;
    m_profile.name = valid.Value();
    if (!Write())
    {
        m_profile.name = previous;
        return Engine::Maybe<PlayerProfile>::FromError("The new name could not be saved");
    }
    return m_profile;
}
} // namespace Zarnith
