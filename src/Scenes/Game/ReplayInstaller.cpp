/*
 * Binds factories for the run seed, the replay session and the leaderboard replays, and ready-made
 * instances of the library and, if the launch carries one, the theatre. Wiring that needs resolved
 * services waits in queued callbacks: one starts the usher, the other gives the session its player
 * and its submission of finished runs. Factories and callbacks capture copies of the launch
 * values, not the installer, so none of them depends on its lifetime.
 */
#include "Scenes/Game/ReplayInstaller.h"

#include "Flow/GameController.h"
#include "Flow/ReplayUsher.h"
#include "Gameplay/Core/RunSeed.h"
#include "Scenes/Game/GameSettings.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/Random/XorShiftRandom.h"
#include "Platform/Engine/Resources/Resources.h"
#include "Platform/GameServices/OnlineGameServices.h"
#include "Replays/IReplayTheatre.h"
#include "Replays/LeaderboardReplays.h"
#include "Replays/ReplayLibrary.h"
#include "Replays/ReplaySession.h"
#include "Services/ILeaderboardsController.h"

namespace Zarnith
{
void ReplayInstaller::BindUsher(Engine::Container& c)
{
    const std::shared_ptr<IReplayTheatre> theatre = m_launch.theatre;
    // Without a theatre there is no usher. While watching, a playback must be present; otherwise
    // the launch must ask for the leaderboard. An ordinary launch with a theatre but neither of
    // these creates no object.
    if (theatre == nullptr || !(theatre->Watching() ? m_launch.playback != nullptr : m_launch.openLeaderboard))
        return;
    const ReplayUsher::Role role = theatre->Watching() ? ReplayUsher::Role::EndWatch : ReplayUsher::Role::OpenLeaderboard;
    ReplayUsher& usher = m_scene.CreateObject("ReplayUsher").AddComponent<ReplayUsher>();
    // The shared pointer is captured by value, which keeps the theatre alive until the callback
    // has handed it to the usher by reference.
    c.QueueForInject([&usher, role, theatre](Engine::Container& c) {
        usher.Initialize(role, c.Resolve<GameController>(), *theatre, c.Resolve<ILeaderboardsController>());
    });
}

void ReplayInstaller::InstallBindings(Engine::Container& c)
{
    const std::optional<std::uint32_t> seed = m_launch.seed;
    c.Bind<RunSeed>().FromFactory([seed](Engine::Container& c) {
        return std::make_shared<RunSeed>(c.Resolve<Engine::XorShiftRandom>(), seed);
    });
    c.BindInstance(std::make_shared<ReplayLibrary>(Engine::Paths::PersistentDataFolder(), Engine::FileSystem::Default()));
    const std::optional<std::string> settingsText = m_launch.settingsText;
    const bool keep = m_launch.keepReplays;
    // The session gets two texts: the settings in force and the shipped ones. Without an override
    // in the launch both are the same, and an unreadable shipped file becomes an empty JSON
    // object. A null library stands for a launch that keeps no replays.
    c.Bind<ReplaySession>().FromFactory([settingsText, keep](Engine::Container& c) {
        const std::optional<std::string> shipped =
            Engine::FileSystem::Default().ReadAll(Engine::Resources::Folder() / GameSettings::kFileName);
        const std::string shippedText = shipped ? *shipped : std::string("{}");
        return std::make_shared<ReplaySession>(settingsText ? *settingsText : shippedText, shippedText,
                                               keep ? &c.Resolve<ReplayLibrary>() : nullptr);
    });
    c.Bind<LeaderboardReplays>().FromFactory([](Engine::Container& c) {
        return std::make_shared<LeaderboardReplays>(c.Resolve<ReplayLibrary>(), c.Resolve<IGameServices>());
    });
    if (m_launch.theatre != nullptr)
        c.BindInstance(m_launch.theatre);
    BindUsher(c);
    // A watched replay is somebody's run played again: it is never the player's to submit.
    const bool watching = m_launch.playback != nullptr;
    c.QueueForInject([watching](Engine::Container& c) {
        ReplaySession& session = c.Resolve<ReplaySession>();
        IGameServices* services = c.TryResolve<IGameServices>();
        if (services == nullptr)
            return;
        // The player is looked up at each call, not once here, so a later change of id or name is
        // picked up. The raw pointer requires the services to outlive the session's use of it.
        session.SetPlayerSource([services] { return std::pair(services->LocalPlayer().id, services->LocalPlayer().name); });
        if (auto* online = dynamic_cast<OnlineGameServices*>(services); online != nullptr && !watching)
            session.RunFinished.Add([online](const Replay& replay) { online->SubmitRun(replay.runId, replay.Encode()); });
    });
}
} // namespace Zarnith
