#pragma once
#include <limits>

#include "Common/Event.h"
#include "Platform/Engine/Tasks/Lifetime.h"
#include "Platform/Engine/Tasks/Task.h"

namespace Zarnith
{
class GameplayStats;
class SaveController;

// Counts the daily login against the time servers' date, never the device clock: at each game
// over, until the first success in this run of the application, at most one request every 4.5
// seconds of real time and one at a time.
class LoginChecker
{
public:
    static constexpr double kMinimumSecondsBetweenRequests = 4.5;

    explicit LoginChecker(SaveController& saveController);
    ~LoginChecker();
    LoginChecker(const LoginChecker&) = delete;
    LoginChecker& operator=(const LoginChecker&) = delete;

    void CheckLogin(const GameplayStats& stats);
    // A watched replay is nobody's game: its end counts no login day and reports no failure.
    void Disable() { m_enabled = false; }
    // Starts the check without waiting for it.
    void MaybeUpdateDailyQuest();
    bool IsRequestInFlight() const { return m_requestInFlight; }

    Moltrask::Event<> DailyLoginFailed;

    const Engine::Lifetime& GetLifetime() const { return m_lifetime; }

private:
    Engine::Task<> MaybeUpdateDailyQuestAsync();

    SaveController& m_saveController;
    double m_lastRequestTime = std::numeric_limits<double>::lowest();
    bool m_requestInFlight = false;
    bool m_subscribed = false;
    bool m_enabled = true;
    Engine::Lifetime m_lifetime; // last: an answer after this is gone goes nowhere
};
} // namespace Zarnith
