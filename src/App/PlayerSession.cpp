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
    if (!fs::exists(Engine::Paths::PersistentDataFolder() / State::GetFileName(), ignored))
        std::printf("%s Your progress will be kept in %s.\n", kWelcome, Engine::Paths::PersistentDataFolder().c_str());
    if (m_log)
        std::printf("This session's log: %s\n", m_log->Path().c_str());
    std::fflush(stdout);
}

PlayerSession::~PlayerSession() { Engine::Debug::SetEchoLevel(Engine::LogType::Warning); }
} // namespace Zarnith
