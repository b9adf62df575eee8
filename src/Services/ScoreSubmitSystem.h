#pragma once
#include "Platform/Engine/Tasks/Lifetime.h"
#include "Platform/Engine/Tasks/Task.h"

namespace Moltrask
{
class IPopup;
}

namespace Zarnith
{
class ErrorsToShow;
class GameplayStats;
class ILeaderboardsController;
class QueuedActions;
class SaveController;

// Decides when the best score goes to the leaderboard: only with the player's consent to send
// data, which is asked at the end of a record run once enough games have been played.
class ScoreSubmitSystem
{
public:
    static constexpr int minimumNumberOfGames = 10;
    static constexpr int minimumScore = 30;

    ScoreSubmitSystem(SaveController& save, ILeaderboardsController& leaderboardsController, ErrorsToShow& errorsToShow,
                      QueuedActions& queuedActions, Moltrask::IPopup& dataConsentPopup);
    ~ScoreSubmitSystem();
    ScoreSubmitSystem(const ScoreSubmitSystem&) = delete;
    ScoreSubmitSystem& operator=(const ScoreSubmitSystem&) = delete;

    const Engine::Lifetime& GetLifetime() const { return m_lifetime; }

private:
    void DataConsentChanged();
    bool EnsureInternetOrShowError();
    void MaybeAskConsent(const GameplayStats& stats);
    Engine::Task<> AskConsent();
    void SubmitScore();
    void SubscribeAskConsent(bool subscribe);

    SaveController& m_save;
    ILeaderboardsController& m_leaderboardsController;
    ErrorsToShow& m_errorsToShow;
    QueuedActions& m_queuedActions;
    Moltrask::IPopup& m_dataConsentPopup;
    bool m_firstTime = true;
    bool m_askConsentSubscribed = false;
    Engine::Lifetime m_lifetime; // last: a question under way stops before the rest goes
};
} // namespace Zarnith
