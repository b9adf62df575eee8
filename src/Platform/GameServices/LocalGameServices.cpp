/*
 * Answers the game-service calls from a profile store and a database in one folder. Scores and
 * names are written inside the call, while sign-in and the reading of rows happen when the answer
 * is delivered. The answers go through Deliver, which starts a DeliverAfter task bound to
 * m_lifetime. Reporting a score needs an earlier sign-in; loading rows and renaming do not.
 */
#include "Platform/GameServices/LocalGameServices.h"

#include "Platform/Engine/Tasks/Delay.h"
#include "Platform/Engine/Tasks/FrameWaits.h"
#include "Platform/Engine/Tasks/Task.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Net/PendingRequests.h"

namespace Zarnith
{
namespace
{
// The coroutine keeps its parameters until it ends, so pending is held through the wait and the
// callback.
Engine::Task<> DeliverAfter(Engine::LifetimeToken owner, double delay, std::function<void()> callback,
                            Moltrask::Net::PendingRequests::Scope pending)
{
    // Without a delay it still waits for a frame, so the asking call returns before its callback
    // runs.
    if (delay > 0.0)
        co_await Engine::RealtimeDelay(delay);
    else
        co_await Engine::NextFrame();
    callback();
}
} // namespace

LocalGameServices::LocalGameServices(const Settings& settings, const std::filesystem::path& folder)
    : m_settings(settings), m_profiles(folder), m_database(folder / LeaderboardDatabase::kFileName)
{
}

void LocalGameServices::Deliver(double delay, std::function<void()> callback)
{
    DeliverAfter(m_lifetime.Token(), delay, std::move(callback), Moltrask::Net::PendingRequests::BeginOnCurrent());
}

void LocalGameServices::SignIn(SignInCallback callback)
{
    const double delay = m_signedIn ? 0.0 : m_settings.SignInDelay;
    // The flag is set before the callback, which therefore already sees IsSignedIn as true.
    Deliver(delay, [this, callback = std::move(callback)] {
        if (m_settings.SignIn == SignInOutcome::Succeed)
            m_signedIn = true;
        if (m_signedIn)
            callback(true, std::string());
        else
            callback(false, kRefusedSignIn);
    });
}

void LocalGameServices::ReportScore(const ScoreReport& report, ReportCallback callback)
{
    bool recorded = false;
    if (m_signedIn)
    {
        const Engine::Maybe<bool> result = m_database.Report(report.leaderboardId, m_profiles.Profile(), report.score,
                                                               Engine::WallClock::NowUnixMillis() / 1000, report.mode);
        if (result.HasError())
            Engine::Debug::LogWarning("{0}", result.Error());
        // True means the report was handled, even if it did not beat the player's best: Report
        // then gives the value false, which still counts as a value.
        recorded = result.HasValue();
    }
    Deliver(0.0, [callback = std::move(callback), recorded] { callback(recorded); });
}

void LocalGameServices::LoadScores(const std::string& leaderboardId, int limit, ScoresCallback callback)
{
    // The query runs on delivery, so it includes scores reported between the call and that frame.
    Deliver(0.0, [this, leaderboardId, limit, callback = std::move(callback)] {
        callback(m_database.Top(leaderboardId, limit, m_profiles.Profile().id));
    });
}

void LocalGameServices::LoadReplay(const std::string&, ReplayCallback callback)
{
    Deliver(0.0, [callback = std::move(callback)] { callback(Engine::Maybe<std::string>::FromError(kNoServerReplay)); });
}

void LocalGameServices::SetPlayerName(const std::string& name, NameCallback callback)
{
    // The profile decides the answer. If the database then fails to take the name, that is logged
    // and the caller still gets the new profile.
    Engine::Maybe<PlayerProfile> renamed = m_profiles.Rename(name);
    if (renamed.HasValue())
        if (const Engine::Maybe<bool> recorded = m_database.Rename(renamed.Value()); recorded.HasError())
            Engine::Debug::LogWarning("{0}", recorded.Error());
    Deliver(0.0, [callback = std::move(callback), renamed = std::move(renamed)] { callback(renamed); });
}
} // namespace Zarnith
