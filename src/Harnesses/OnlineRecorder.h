#pragma once
#include <memory>

#include "Common/Event.h"
#include "Harnesses/Scenario.h"

namespace Engine
{
class Application;
class Container;
class ManualClock;
} // namespace Engine

namespace Zarnith
{
class ErrorsHelper;
class GameError;

// The online side of a headless run: it forces the reachability and the device clock the
// scenario names (and puts them back afterwards), holds the manual clock while the network
// answers so that a run never depends on how fast it does, lets the network work that a run
// started finish, and reports the login days, the errors shown and the leaderboard.
class OnlineRecorder
{
public:
    using Json = Scenario::Json;

    explicit OnlineRecorder(const Scenario& scenario);
    ~OnlineRecorder();
    OnlineRecorder(const OnlineRecorder&) = delete;
    OnlineRecorder& operator=(const OnlineRecorder&) = delete;

    // One frame: waits for answers of other threads, steps, follows the error popup.
    void Step(Engine::Application& application);
    // Runs frames until the work under way has answered or the time is up.
    void Settle(Engine::Application& application, Engine::ManualClock& clock, double frameSeconds);
    // Also stops following the error popup.
    void Report(Engine::Application& application, Json& report);
    // The game it followed is gone (a watched replay rebuilds it): it follows the next one.
    void Forget() { m_errors = nullptr; }

private:
    void Attach(Engine::Application& application);
    void OnErrorShown(const GameError& error);
    static Json DailySkinsOf(Engine::Container& game);

    ErrorsHelper* m_errors = nullptr;
    Json m_shown = Json::array();
    int m_dailyRewardShows = 0;
    Moltrask::EventToken m_popupShowing;
};
} // namespace Zarnith
