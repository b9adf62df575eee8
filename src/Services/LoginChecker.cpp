/*
 * Listens for the save's stats event and records a login at a date fetched online. A failed
 * attempt leaves the subscription in place for the next game over; a success removes it.
 */
#include "Services/LoginChecker.h"

#include "Persistence/SaveController.h"
#include "Platform/Engine/Time.h"
#include "Platform/Net/NetworkReachability.h"
#include "Services/DateTimeHelper.h"

namespace Zarnith
{
LoginChecker::LoginChecker(SaveController& saveController) : m_saveController(saveController)
{
    m_saveController.BeforeRegisterStats.Add(this, &LoginChecker::CheckLogin);
    m_subscribed = true;
}

LoginChecker::~LoginChecker()
{
    m_lifetime.End();
    m_saveController.BeforeRegisterStats.RemoveAll(this);
}

void LoginChecker::CheckLogin(const GameplayStats&)
{
    if (m_enabled)
        MaybeUpdateDailyQuest();
}

void LoginChecker::MaybeUpdateDailyQuest() { MaybeUpdateDailyQuestAsync(); }

Engine::Task<> LoginChecker::MaybeUpdateDailyQuestAsync()
{
    if (!Moltrask::Net::NetworkReachability::IsInternetReachable())
    {
        // Raised before the throttle is looked at, so every offline check reports a failure.
        DailyLoginFailed.Raise();
        co_return;
    }
    const double now = Engine::Time::State().RealtimeSinceStartup();
    // After a request at 10.0 a call at 12.0 is dropped and one at 14.5 may go. The lowest double
    // as start value lets the first through.
    if (m_requestInFlight || now - m_lastRequestTime < kMinimumSecondsBetweenRequests)
        co_return;
    // Both are set before the wait, so a call arriving during it is turned away.
    m_lastRequestTime = now;
    m_requestInFlight = true;
    const Moltrask::Maybe<DateTime> date =
        co_await DateTimeHelper::GetDateTimeOnlineAsync(DateTimeHelper::DateParsingOptions::DateWithOptionalTime);
    m_requestInFlight = false;
    if (date.HasError())
    {
        Engine::Debug::Log("Daily login: {0}", date.Error());
        DailyLoginFailed.Raise();
        co_return;
    }
    m_saveController.LogInAt(DateTimeHelper::GetUnixTimestampSecondsFromDateTime(date.Value()));
    if (m_subscribed)
    {
        m_saveController.BeforeRegisterStats.RemoveAll(this);
        m_subscribed = false;
    }
}
} // namespace Zarnith
