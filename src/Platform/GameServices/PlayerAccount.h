#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace Engine
{
class FileSystem;
}

namespace Zarnith
{
// The player's account on a leaderboard server: the server's address, the player id it knows,
// the secret token it gave and the name it last took. Kept in "Account.json" in the data folder,
// beside the save, readable by the user only; a token is good on the server that gave it only.
class PlayerAccount
{
public:
    static constexpr const char* kFileName = "Account.json";
    static constexpr std::size_t kLongestFile = 4096;

    struct Credentials
    {
        std::string server;
        std::string id;
        std::string token;
        std::string name; // as the server has it
    };

    // A damaged file is kept aside and the player registers again.
    PlayerAccount(std::filesystem::path file, Engine::FileSystem& files);

    // The credentials for this server, if the player has registered there.
    std::optional<Credentials> For(const std::string& server) const;
    // False when the file could not be written (the reason is logged).
    bool Keep(const Credentials& credentials);
    // The server no longer takes the token: the next round registers again.
    void Forget();
    const std::filesystem::path& File() const { return m_file; }

private:
    std::filesystem::path m_file;
    Engine::FileSystem& m_files;
    std::optional<Credentials> m_credentials;
};
} // namespace Zarnith
