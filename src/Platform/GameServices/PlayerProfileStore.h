#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "Platform/Engine/Maybe.h"
#include "Platform/GameServices/PlayerProfile.h"

namespace Zarnith
{
// Keeps the local player's profile in "Profile.json" of the data folder. The id is made once and
// never changes; the name is the player's to change. A damaged file is kept aside and a new
// profile is made, so the game always has a player.
class PlayerProfileStore
{
public:
    static constexpr const char* kFileName = "Profile.json";
    static constexpr std::size_t kMaxNameLength = 24; // characters

    explicit PlayerProfileStore(std::filesystem::path folder);

    const PlayerProfile& Profile() const { return m_profile; }
    // The name trimmed of surrounding blanks, or why it cannot be a player's name.
    static Engine::Maybe<std::string> ValidateName(std::string_view name);
    // Renames the player and saves; on an error the old name stays.
    Engine::Maybe<PlayerProfile> Rename(std::string_view name);

private:
    bool LoadFrom(const std::string& text);
    bool Write();

    std::filesystem::path m_file;
    PlayerProfile m_profile;
};
} // namespace Zarnith
