/*
 * Links the save's and the preferences' events to the leaderboard and the consent question. A new
 * best goes to the leaderboards controller whatever the consent; a finished run can queue the
 * question only while consent is unset. Accepting ends the asking and submits the stored best.
 */
#include "Services/ScoreSubmitSystem.h"

#include <limits>

#include "Common/IPopup.h"
#include "Services/QueuedActions.h"
#include "Persistence/Preferences.h"
#include "Persistence/SaveController.h"
#include "Platform/Engine/Tasks/EventWait.h"
#include "Platform/Net/NetworkReachability.h"
#include "Services/ErrorsToShow.h"
#include "Services/ILeaderboardsController.h"

namespace Zarnith
{
namespace
{
// Gives the queued action a task that completes at once when the system is already gone.
Engine::Task<> NothingToAsk() { co_return; }
} // namespace

ScoreSubmitSystem::ScoreSubmitSystem(SaveController& save, ILeaderboardsController& leaderboardsController,
                                     ErrorsToShow& errorsToShow, QueuedActions& queuedActions,
                                     Moltrask::IPopup& dataConsentPopup)
    : m_save(save), m_leaderboardsController(leaderboardsController), m_errorsToShow(errorsToShow),
      m_queuedActions(queuedActions), m_dataConsentPopup(dataConsentPopup)
{
    const DataConsent consent = Preferences::DataConsent();
    SubscribeAskConsent(consent == DataConsent::Unset);
    // The board on this device keeps the player's bests whatever the answer: the consent governs
    // what leaves the device, and a score report stays on it.
    m_save.BestScoreChanged.Add(this, &ScoreSubmitSystem::SubmitScore);
    Preferences::DataConsentChanged.Add(this, &ScoreSubmitSystem::DataConsentChanged);
}

ScoreSubmitSystem::~ScoreSubmitSystem()
{
    m_lifetime.End();
    Preferences::DataConsentChanged.RemoveAll(this);
    m_save.AfterRegisterStats.RemoveAll(this);
    m_save.BestScoreChanged.RemoveAll(this);
}

void ScoreSubmitSystem::SubscribeAskConsent(bool subscribe)
{
    // Keeps a repeated Unset from adding the handler twice, which would queue the question twice.
    if (subscribe == m_askConsentSubscribed)
        return;
    m_askConsentSubscribed = subscribe;
    if (subscribe)
        m_save.AfterRegisterStats.Add(this, &ScoreSubmitSystem::MaybeAskConsent);
    else
        m_save.AfterRegisterStats.RemoveAll(this);
}

void ScoreSubmitSystem::DataConsentChanged()
{
    switch (Preferences::DataConsent())
    {
    case DataConsent::Unset: SubscribeAskConsent(true); break;
    case DataConsent::Declined: SubscribeAskConsent(false); break;
    case DataConsent::Accepted:
        SubscribeAskConsent(false);
        // The best may date from before the answer, so it is sent now rather than at the next
        // record.
        SubmitScore();
        break;
    }
}

bool ScoreSubmitSystem::EnsureInternetOrShowError()
{
    if (Moltrask::Net::NetworkReachability::IsInternetReachable())
        return true;
    // The flag is shared by the consent check and the submission, so together they queue one
    // connection error per instance.
    if (m_firstTime)
    {
        m_firstTime = false;
        m_errorsToShow.Enqueue(GameError::ConnectionError);
    }
    return false;
}

void ScoreSubmitSystem::MaybeAskConsent(const GameplayStats& stats)
{
    if (!EnsureInternetOrShowError())
        return;
    if (m_save.State().GamesPlayed() < minimumNumberOfGames)
        return;
    // The best already includes this run, so equality marks a record or a tie: with a best of 42,
    // a run of 42 asks and 41 does not.
    if (stats.Score() >= minimumScore && stats.Score() == m_save.State().BestScore())
        m_queuedActions.EnqueueAction(
            [this, alive = m_lifetime.Token()] { return alive.IsAlive() ? AskConsent() : NothingToAsk(); });
}

Engine::Task<> ScoreSubmitSystem::AskConsent()
{
    co_await m_dataConsentPopup.ShowAsync();
    // The task lasts until the popup is hidden, which holds back the next queued action.
    co_await Engine::WaitFor(m_dataConsentPopup.Hidden());
}

void ScoreSubmitSystem::SubmitScore()
{
    // Offline, a player who agreed to share is told so once; the best is kept here all the same.
    if (Preferences::DataConsent() == DataConsent::Accepted)
        (void)EnsureInternetOrShowError();
    const std::int64_t best = m_save.State().BestScore();
    // Limited before the cast: a best of 3,000,000,000 is submitted as 2,147,483,647.
    m_leaderboardsController.SubmitScore(static_cast<int>(std::min<std::int64_t>(best, std::numeric_limits<int>::max())));
}
} // namespace Zarnith
