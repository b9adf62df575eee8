/*
 * Binds the online side of the game: clock, game services, errors, login check, leaderboards,
 * score submission and daily reward. Launch options override the designer's settings for the time
 * servers and the leaderboard server. Settings and the skin database are resolved while
 * installing, so they must be bound before this installer runs. Links between objects that other
 * installers may bind are made in callbacks queued for injection, and the dialogs are built in the
 * scene at once.
 */
#include "Scenes/Game/OnlineInstaller.h"

#include "Flow/GameController.h"
#include "Flow/Popup.h"
#include "Persistence/SaveController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Tasks/MainThreadDispatcher.h"
#include "Platform/GameServices/LocalGameServices.h"
#include "Platform/GameServices/OnlineGameServices.h"
#include "Audio/CommonSfx.h"
#include "Flow/DailyRewardPopup.h"
#include "Flow/DataConsentPopup.h"
#include "Flow/UnlockedSkinPopup.h"
#include "Flow/UnlockedSkinsShowHelper.h"
#include "Common/PopupAwaiter.h"
#include "Services/QueuedActions.h"
#include "Flow/LeaderboardScreen.h"
#include "Progression/SkinDatabase.h"
#include "Replays/IReplayTheatre.h"
#include "Replays/LeaderboardReplays.h"
#include "Scenes/Common/PopupLayout.h"
#include "Scenes/Game/DailyRewardLayout.h"
#include "Scenes/Game/LeaderboardScreenLayout.h"
#include "Services/DateTimeHelper.h"
#include "Services/ErrorSystem.h"
#include "Flow/ErrorsHelper.h"
#include "Services/ErrorsToShow.h"
#include "Services/FakeLoginController.h"
#include "Services/LeaderboardsController.h"
#include "Services/LevelSharing.h"
#include "Services/LoginChecker.h"
#include "Services/ScoreSubmitSystem.h"

namespace Zarnith
{
namespace
{
// A plain Popup with its title and message handed over as labels, so one dialog can serve for
// different errors. The button and the back key both end in Cancel.
Popup& BuildErrorPopup(Engine::Scene& scene)
{
    PopupLayout::Parts parts = PopupLayout::Build(scene, "ErrorPopup", {920.0f, 760.0f}, PopupLayout::kSortingOrder + 10);
    Popup& popup = parts.root->AddComponent<Popup>();
    PopupLayout::Attach(popup, parts);
    popup.SetLabels(*parts.title, *parts.message);
    PopupLayout::AddButton(parts, "Cancel", "OK", true).OnClick.Add([&popup] { popup.Cancel(); });
    popup.BackButtonPressed.Add([&popup] { popup.Cancel(); });
    return popup;
}

// Completes only when the player has closed the popup, not when it has appeared, so whoever awaits
// it can show the next thing afterwards. The awaiter is made first, so it already exists if the
// popup closes while ShowAsync is still running. The popup is held by reference and must outlive
// the task.
Engine::Task<> ShowDailyRewardUntilClosed(DailyRewardPopup& daily)
{
    Moltrask::PopupAwaiter closed(daily);
    co_await daily.ShowAsync(true);
    co_await closed;
}
} // namespace

void OnlineInstaller::InstallBindings(Engine::Container& c)
{
    // A copy, so the launch's servers replace the designer's for this run without changing the
    // bound settings.
    DateTimeHelper::Settings time = c.Resolve<DateTimeHelper::Settings>();
    if (m_launch.timeServers)
        time.TimeServers = *m_launch.timeServers;
    DateTimeHelper::Configure(time);

    std::string server = c.Resolve<LeaderboardsController::Settings>().LeaderboardServer;
    if (m_launch.leaderboardServer)
        server = *m_launch.leaderboardServer;
    // The server name is captured by value because the factory can run after this function has
    // returned.
    c.Bind<IGameServices>().FromFactory([server](Engine::Container& c) -> std::shared_ptr<IGameServices> {
        auto local = std::make_unique<LocalGameServices>(c.Resolve<LocalGameServices::Settings>(),
                                                         Engine::Paths::PersistentDataFolder());
        // With no server name, whether from the settings or the launch, the local services are
        // used alone. Otherwise the online services take ownership of them.
        if (server.empty())
            return local;
        return std::make_shared<OnlineGameServices>(
            std::move(local), server,
            Engine::Paths::PersistentDataFolder() / "replays" / RunOutbox::kFolderName,
            Engine::Paths::PersistentDataFolder() / PlayerAccount::kFileName, Engine::FileSystem::Default(),
            Engine::Application::Current().GetService<Engine::MainThreadDispatcher>().Poster());
    });
    c.Bind<LevelSharing>().FromFactory([](Engine::Container& c) {
        return std::make_shared<LevelSharing>(c.Resolve<IGameServices>());
    });
    c.Bind<ErrorsToShow>();
    Popup& errorPopup = BuildErrorPopup(m_scene);
    // Bound for ErrorsHelper only: the type is the general Popup, and other classes asking for one
    // must not receive the error dialog.
    c.BindInstance(errorPopup).WhenInjectedInto<ErrorsHelper>();
    c.Bind<ErrorsHelper, IErrorsShower>().To<ErrorsHelper>();
    c.QueueForInject([](Engine::Container& c) {
        GameController& game = c.Resolve<GameController>();
        // Holds errors back while a run is in play, so the dialog does not cover the field. The
        // condition keeps a reference to the controller and asks it afresh each time.
        c.Resolve<ErrorsHelper>().SetHoldWhile([&game] { return game.IsRunInPlay(); });
    });
    c.Bind<LoginChecker>().NonLazy();
    // A launch that plays a recording back still creates the login checker, then switches it off
    // at injection.
    if (m_launch.playback != nullptr)
        c.QueueForInject([](Engine::Container& c) { c.Resolve<LoginChecker>().Disable(); });
    c.Bind<ErrorSystem>().NonLazy();
    c.Bind<ILeaderboardsController>().FromFactory([](Engine::Container& c) {
        return std::make_shared<LeaderboardsController>(c.Resolve<SaveController>(), c.Resolve<IGameServices>(),
                                                        c.Resolve<LeaderboardsController::Settings>());
    });
    // The consent question is the menus' dialog, bound game-wide by their installer.
    c.Bind<ScoreSubmitSystem>()
        .FromFactory([](Engine::Container& c) {
            return std::make_shared<ScoreSubmitSystem>(c.Resolve<SaveController>(), c.Resolve<ILeaderboardsController>(),
                                                       c.Resolve<ErrorsToShow>(), c.Resolve<QueuedActions>(),
                                                       c.Resolve<DataConsentPopup>());
        })
        .NonLazy();
    LeaderboardScreen& screen = LeaderboardScreenLayout::Build(m_scene);
    // The reference is to the scene's object, not to the local name, so it stays usable when the
    // callback runs. Without a theatre in the launch, watching is not enabled.
    c.QueueForInject([&screen, theatre = m_launch.theatre](Engine::Container& c) {
        screen.Initialize(c.Resolve<IGameServices>());
        if (theatre != nullptr)
            screen.EnableWatching(c.Resolve<LeaderboardReplays>(), *theatre, c.Resolve<ErrorsToShow>());
    });
    DailyRewardPopup& daily = DailyRewardLayout::Build(m_scene, DailyRewardLayout::DailySkins(c.Resolve<SkinDatabase>()));
    c.BindInstance(daily);
    c.QueueForInject([&daily](Engine::Container& c) {
        daily.Initialize(c.Resolve<SaveController>(), c.TryResolve<CommonSfx>());
        // The row comes in the rewards of a game over, after the new skins, and its claim shows
        // the day's skin as a new one.
        if (auto* skins = c.TryResolve<UnlockedSkinsShowHelper>())
        {
            UnlockedSkinPopup& popup = c.Resolve<UnlockedSkinPopup>();
            daily.SetUnlockedSkinPresenter(
                [&popup](const Skin& skin) { return UnlockedSkinsShowHelper::ShowSkin(popup, skin); });
            skins->SetDailyRewardShow([&daily] { return ShowDailyRewardUntilClosed(daily); });
        }
    });
    // Only a developer launch gets the fake login, bound as a tickable and created without being
    // asked for.
    if (m_launch.developer)
        c.Bind<Engine::ITickable>().To<FakeLoginController>().NonLazy();
}
} // namespace Zarnith
