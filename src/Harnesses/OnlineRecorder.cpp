/*
 * Fixes what a headless run sees of the outside world and writes down what its online side did.
 * The constructor sets the reachability and wall clock overrides, which the destructor lifts.
 * Between the two, frames go through Step, which lets off-thread answers arrive, steps the
 * application and then looks for the game's error popup; Settle repeats it while requests are
 * pending. Report reads the saved state, errors and leaderboard out of the game scene's container
 * and lets go of the popup at the end.
 */
#include "Harnesses/OnlineRecorder.h"

#include <chrono>

#include "Flow/DailyReward.h"
#include "Flow/DailyRewardPopup.h"
#include "Flow/PopupBase.h"
#include "Persistence/SaveController.h"
#include "Progression/SkinDatabase.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Injection/SceneContext.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/GameServices/IGameServices.h"
#include "Platform/Net/NetworkReachability.h"
#include "Platform/Net/PendingRequests.h"
#include "Scenes/Game/GameScene.h"
#include "Services/DateTimeHelper.h"
#include "Flow/ErrorsHelper.h"
#include "Services/ErrorsToShow.h"
#include "Services/LeaderboardsController.h"

namespace Zarnith
{
namespace
{
// Longer than any daytime query can take (every server at its deadline).
constexpr std::chrono::seconds kOffThreadLimit{60};
// Scenario seconds a run may take past its end for the work it started.
constexpr double kSettleSeconds = 60.0;
constexpr int kLeaderboardRows = 100;

// Null until the game scene is loaded and its context has run, so callers must cope with a run
// that has no game yet.
Engine::Container* GameContainer(Engine::Application& application)
{
    Engine::Scene* scene = application.GetSceneManager().GetScene(GameScene::kName);
    auto* context = scene != nullptr ? scene->FindComponent<Engine::SceneContext>(true) : nullptr;
    return context != nullptr && context->HasRun() ? &context->GetContainer() : nullptr;
}
} // namespace

OnlineRecorder::OnlineRecorder(const Scenario& scenario)
{
    // Forced in both directions: an online scenario does not depend on the machine's own network
    // either.
    Moltrask::Net::NetworkReachability::Force(!scenario.offline);
    Engine::WallClock::Pin(scenario.nowMillis);
    // The handler captures this, so the token is kept for the destructor to take it off again.
    m_popupShowing = Moltrask::PopupBase::AnyShowing().Add([this](const Moltrask::PopupBase& popup) {
        if (std::string_view(popup.Name()) == "DailyRewardPopup")
            ++m_dailyRewardShows;
    });
}

OnlineRecorder::~OnlineRecorder()
{
    Moltrask::PopupBase::AnyShowing().Remove(m_popupShowing);
    Moltrask::Net::NetworkReachability::Force(std::nullopt);
    Engine::WallClock::Pin(std::nullopt);
}

void OnlineRecorder::Attach(Engine::Application& application)
{
    // Hooks once per game: Step calls this after each frame, and only Report or Forget clears the
    // pointer so that the next game can be followed.
    if (m_errors != nullptr)
        return;
    if (Engine::Container* game = GameContainer(application))
    {
        m_errors = &game->Resolve<ErrorsHelper>();
        m_errors->ErrorShown.Add(this, &OnlineRecorder::OnErrorShown);
    }
}

void OnlineRecorder::OnErrorShown(const GameError& error)
{
    m_shown.push_back(Json{{"title", error.Title()}, {"message", error.Message()}});
}

void OnlineRecorder::Step(Engine::Application& application)
{
    // The wait comes before the step and leaves the manual clock alone, so a slow answer costs
    // real time but no scenario time.
    application.GetService<Moltrask::Net::PendingRequests>().WaitForOffThread(kOffThreadLimit);
    application.Step();
    Attach(application);
}

void OnlineRecorder::Settle(Engine::Application& application, Engine::ManualClock& clock, double frameSeconds)
{
    const auto& pending = application.GetService<Moltrask::Net::PendingRequests>();
    // The limit counts scenario seconds, not real ones: frames of 0.5 s give at most 120 steps.
    // Requests that are still pending then are left as they are.
    for (double waited = 0.0; pending.Count() > 0 && waited < kSettleSeconds && !application.IsQuitting();
         waited += frameSeconds)
    {
        clock.Advance(frameSeconds);
        Step(application);
    }
}

// Tiles and skins are matched by address, so the popup and the database must hand out the same
// Skin objects. A tile whose skin is in none of the four kinds adds no row.
OnlineRecorder::Json OnlineRecorder::DailySkinsOf(Engine::Container& game)
{
    const SaveController& save = game.Resolve<SaveController>();
    const SkinDatabase& skins = game.Resolve<SkinDatabase>();
    Json days = Json::array();
    for (const DailyReward* tile : game.Resolve<DailyRewardPopup>().Rewards())
        for (const Skinnable kind : {Skinnable::Eye, Skinnable::Bonus, Skinnable::Enemy, Skinnable::Thorn})
            for (const Skin& skin : skins.GetSkins(kind))
                if (&skin == tile->Skin())
                    days.push_back(Json{{"day", tile->Day()},
                                        {"skin", skin.Description()},
                                        {"unlocked", save.IsSkinUnlocked(kind, skin.Id())}});
    return days;
}

void OnlineRecorder::Report(Engine::Application& application, Json& report)
{
    Engine::Container* game = GameContainer(application);
    // Null tells a run without a game from a player with zero login days.
    report["daysLoggedIn"] = game != nullptr ? Json(game->Resolve<SaveController>().State().DaysLoggedIn()) : Json(nullptr);
    // Copied before the leaderboard is asked for: errors shown during the frames stepped further
    // down are not in the report.
    report["shownErrors"] = m_shown;
    Json pending = Json::array();
    if (game != nullptr)
        for (const GameError& error : game->Resolve<ErrorsToShow>().Pending())
            pending.push_back(Json{{"title", error.Title()}, {"message", error.Message()}});
    report["pendingErrors"] = std::move(pending);
    report["dailyRewardShown"] = m_dailyRewardShows;
    report["dailySkins"] = game != nullptr ? DailySkinsOf(*game) : Json::array();
    Json rows = Json::array();
    if (game != nullptr)
    {
        IGameServices& services = game->Resolve<IGameServices>();
        const std::string& board = game->Resolve<LeaderboardsController::Settings>().LeaderboardId;
        bool answered = false;
        services.LoadScores(board, kLeaderboardRows, [&](const Moltrask::Maybe<std::vector<LeaderboardEntry>>& answer) {
            answered = true;
            for (const LeaderboardEntry& row : answer.Value())
                rows.push_back(Json{{"rank", row.rank},
                                    {"name", row.playerName},
                                    {"score", row.score},
                                    {"date", DateTimeHelper::ToIsoString(DateTimeHelper::DateTimeFromUnixTimestampSeconds(row.achievedAt))},
                                    {"mode", row.mode},
                                    {"own", row.isLocalPlayer}});
        });
        for (int frame = 0; frame < 3 && !answered; ++frame)
            Step(application);
    }
    report["leaderboard"] = std::move(rows);
    // Released last, because the Step calls above can attach to the popup again.
    if (m_errors != nullptr)
        m_errors->ErrorShown.RemoveAll(this);
    m_errors = nullptr;
}
} // namespace Zarnith
