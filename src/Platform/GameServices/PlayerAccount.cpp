/*
 * Holds one server's credentials in memory and mirrors them in a small JSON file. The constructor
 * loads them, For hands them out only on an exact match of the server address, Keep replaces both
 * copies and Forget drops both. There is no lock here, so calls must not overlap between threads.
 */
#include "Platform/GameServices/PlayerAccount.h"

#include <nlohmann/json.hpp>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileSystem.h"

namespace Zarnith
{
PlayerAccount::PlayerAccount(std::filesystem::path file, Engine::FileSystem& files) : m_file(std::move(file)), m_files(files)
{
    const Engine::ReadResult read = m_files.Read(m_file, kLongestFile);
    if (read.status == Engine::ReadResult::Status::Missing)
        return;
    if (read.status == Engine::ReadResult::Status::Failed)
    {
        Engine::Debug::LogWarning("The leaderboard account cannot be read: {0}", read.error);
        // The file stays in place: a failed read says nothing about whether its content is
        // damaged.
        return;
    }
    // Parsing is told not to throw; bad JSON gives a value that is no object, so each field below
    // comes out empty and the file is moved aside.
    const nlohmann::json document = read ? nlohmann::json::parse(read.data, nullptr, false) : nlohmann::json();
    const auto text = [&document](const char* key) {
        return document.is_object() && document.contains(key) && document[key].is_string() ? document[key].get<std::string>()
                                                                                             : std::string();
    };
    Credentials credentials{text("Server"), text("Id"), text("Token"), text("Name")};
    // The name may be empty; the other three must be there.
    if (!credentials.server.empty() && !credentials.id.empty() && !credentials.token.empty())
    {
        m_credentials = std::move(credentials);
        return;
    }
    const std::optional<std::filesystem::path> aside = m_files.MoveAside(m_file, "damaged");
    Engine::Debug::LogWarning("The leaderboard account {0} cannot be read; it is kept as {1} and the player registers again",
                              m_file.string(), aside ? aside->string() : std::string("(not kept)"));
}

std::optional<PlayerAccount::Credentials> PlayerAccount::For(const std::string& server) const
{
    if (m_credentials && m_credentials->server == server)
        return m_credentials;
    return std::nullopt;
}

bool PlayerAccount::Keep(const Credentials& credentials)
{
    const nlohmann::json document{
        {"Server", credentials.server}, {"Id", credentials.id}, {"Token", credentials.token}, {"Name", credentials.name}};
    // Set before the write, so For finds the account in this session even when saving fails.
    m_credentials = credentials;
    const Engine::WriteResult written = m_files.WriteAtomic(m_file, document.dump(2), false, true);
    if (!written)
        Engine::Debug::LogWarning("The leaderboard account could not be saved: {0}", written.error);
    return written.ok;
}

void PlayerAccount::Forget()
{
    m_credentials.reset();
    m_files.Remove(m_file);
}
} // namespace Zarnith
