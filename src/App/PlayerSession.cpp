/*
 * Sets up logging and crash reporting when constructed, then tells the player on stdout what they
 * need to know. The log comes first because the crash reporter is given its path. Without a log
 * the session still runs, but no reporter is installed. The destructor changes the console's echo
 * level again.
 */
#include "App/PlayerSession.h"

#include <cstdio>
#include <exception>
#include <filesystem>

#include "Persistence/State.h"
#include "Platform/Desktop/BuildInfo.h"
#include "Platform/Desktop/CrashReporter.h"
#include "Platform/Desktop/SessionLog.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Paths.h"

namespace Zarnith
{
namespace fs = std::filesystem;

PlayerSession::PlayerSession()
{
    const fs::path logs = Engine::Paths::StateFolder() / "logs";
    try
    {
        m_log = std::make_unique<Engine::SessionLog>(logs);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "zarnith: %s; this session keeps no log\n", error.what());
    }
    // m_log stays null when opening the log threw, so both the version line and the reporter
    // depend on it.
    if (m_log)
    {
        m_log->WriteLine(Engine::BuildInfo::VersionLine("zarnith") + ", data in " +
                         Engine::Paths::PersistentDataFolder().string() + ", assets in " +
                         Engine::Paths::AssetsFolder().string());
        Engine::CrashReporter::Install(logs, m_log->Path());
    }
    Engine::Debug::SetEchoLevel(Engine::LogType::Error);

    if (const auto report = Engine::CrashReporter::TakeUntoldReport(logs))
        std::printf("The last session of Zarnith crashed. Its report is %s; please attach it to a bug report.\n",
                    report->c_str());
    std::error_code ignored;
    // The error_code overload does not throw; if the check itself fails it returns false, and the
    // welcome is shown as on a first start.
    if (!fs::exists(Engine::Paths::PersistentDataFolder() / State::GetFileName(), ignored))
        std::printf("%s Your progress is kept in %s, and the log of each session in %s.\n", kWelcome,
                    Engine::Paths::PersistentDataFolder().c_str(), logs.c_str());
    // Redirected stdout is usually buffered, so without this the lines could appear long after the
    // game is up.
    std::fflush(stdout);
}

// Sets a fixed level, not the one that was in force before the constructor ran.
PlayerSession::~PlayerSession() { Engine::Debug::SetEchoLevel(Engine::LogType::Warning); }
} // namespace Zarnith
