/*
 * Checks a replay file, then lets the ordinary window or screenshot mode play it. Run picks the
 * data folder and calls Prepare once purely as a test, so a bad replay is reported before a window
 * opens. The chosen mode gets the same options, and SceneRegistry::RegisterAll calls Prepare again
 * to obtain the GameLaunch that the scenes use. Prepare therefore has to stay repeatable.
 */
#include "App/ReplayWatchMode.h"

#include <cstdio>
#include <optional>

#include "App/LaunchOptions.h"
#include "App/ScreenshotMode.h"
#include "App/VerifyMode.h"
#include "App/WindowMode.h"
#include "Harnesses/ReplayTheatre.h"
#include "Harnesses/ReplayVerifier.h"
#include "Scenes/Gameplay/GameplayInstaller.h"
#include "Persistence/CryptographyInstaller.h"
#include "Scenes/Game/GameSettings.h"
#include "Persistence/JsonStateManager.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/Resources/Resources.h"
#include "Platform/Engine/TemporaryFolder.h"

namespace Zarnith
{
GameLaunch ReplayWatchMode::Prepare(const std::filesystem::path& file)
{
    const Engine::ReadResult bytes = Engine::FileSystem::Default().Read(file, Replay::kLongestFile);
    if (!bytes)
        throw ReplayError(ReplayError::Kind::Damaged, "cannot read the replay file: " + bytes.error);
    // Parsing and ScenarioOf both happen before anything is written, so a replay they reject
    // leaves the data folder as it was.
    const Scenario scenario = ReplayVerifier().ScenarioOf(Replay::Parse(bytes.data));
    // The settings shipped with this build are the base from which the replay's launch is made.
    const std::optional<std::string> shipped =
        Engine::FileSystem::Default().ReadAll(Engine::Resources::Folder() / GameSettings::kFileName);
    if (!shipped)
        throw ScenarioError("cannot read the settings file of this build");

    GameLaunch launch = ReplayTheatre::LaunchOf(scenario, *shipped);
    // Only a scenario that carries its own level text needs this. The text is stored under the
    // resource name built from the level's id, and the cryptography is installed before the state
    // manager saves.
    if (scenario.level)
    {
        Moltrask::Persistence::CryptographyInstaller().Install();
        Moltrask::Persistence::JsonStateManager().SavePersistentText(GameplayInstaller::LevelResourceName(scenario.level->id),
                                                                      scenario.level->text);
    }
    return launch;
}

int ReplayWatchMode::Run(const LaunchOptions& options)
{
    // Declared outside the if so that the temporary folder lasts until the chosen mode has
    // finished.
    std::optional<Engine::TemporaryFolder> folder;
    if (options.dataDir.empty())
    {
        folder.emplace("zarnith-replay-");
        // Has to come before Prepare, which may write a level into the data folder.
        Engine::Paths::SetPersistentDataFolder(folder->Path());
    }
    try
    {
        (void)Prepare(options.replay);
    }
    catch (const ReplayError& error)
    {
        std::fprintf(stderr, "zarnith: %s: %s\n", options.replay.string().c_str(), error.what());
        return error.GetKind() == ReplayError::Kind::OtherVersion ? VerifyMode::kOtherVersion : VerifyMode::kUnreadable;
    }
    catch (const ScenarioError& error)
    {
        std::fprintf(stderr, "zarnith: %s: damaged replay: %s\n", options.replay.string().c_str(), error.what());
        return VerifyMode::kUnreadable;
    }
    // Without a positive frame count the picture is taken after 60 frames.
    if (!options.screenshot.empty())
        return ScreenshotMode(options.screenshot, options.frames > 0 ? options.frames : 60).Run(options);
    return WindowMode().Run(options);
}
} // namespace Zarnith
