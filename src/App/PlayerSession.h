#pragma once
#include <memory>

namespace Engine
{
class SessionLog;
}

namespace Zarnith
{
// What a start of the game by a player sets up around the mode it runs: the session's log in the
// state folder, the crash reporter, and the few lines the console says (a welcome on the first
// start, where the report of the last crash is). The console shows errors only; the rest of the
// engine's log is in the file.
class PlayerSession
{
public:
    static constexpr const char* kWelcome = "Welcome to Zarnith!";

    PlayerSession();
    ~PlayerSession();
    PlayerSession(const PlayerSession&) = delete;
    PlayerSession& operator=(const PlayerSession&) = delete;

private:
    std::unique_ptr<Engine::SessionLog> m_log;
};
} // namespace Zarnith
