/*
 * Leads the player from the end of a run to the next choice, one phase at a time. The usual path
 * is ShowResult, ShowRewards, ShowAd when an ad is ready, then ShowButtons; a rewatched run goes
 * from the result straight to the buttons. The two timed waits check afterwards that the same
 * showing and phase still hold, since a restart may have come between. Leaving sets the phase back
 * to Hidden, which BeforeShowing requires before the dialog can show again.
 */
#include "Flow/GameOverPopup.h"

#include <string>

#include "Common/InvalidOperationException.h"
#include "Common/SettledTask.h"
#include "Flow/IErrorsShower.h"
#include "Flow/IUnlockedSkinsShower.h"
#include "Services/QueuedActions.h"
#include "Gameplay/Core/GameplayController.h"
#include "Gameplay/Core/GameplayState.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Tasks/Delay.h"
#include "Platform/Engine/Tasks/FrameWaits.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Text.h"

namespace Zarnith
{
namespace
{
// The waits run on real time: the end of a sped-up survival run must not hurry them, nor a
// time scale of 0 hold them.
constexpr double kResultSeconds = 1.0;
constexpr double kBeforeAdSeconds = 1.5;

[[noreturn]] void WrongPhase(const char* step, GameOverPhase phase)
{
    throw Moltrask::InvalidOperationException(std::string(step) + ToString(phase));
}
} // namespace

const char* ToString(GameOverPhase phase)
{
    switch (phase)
    {
    case GameOverPhase::Hidden: return "Hidden";
    case GameOverPhase::ShowResult: return "ShowResult";
    case GameOverPhase::ShowRewards: return "ShowRewards";
    case GameOverPhase::ShowAd: return "ShowAd";
    case GameOverPhase::ShowButtons: return "ShowButtons";
    }
    return "Hidden";
}

const char* GameOverPopup::TitleOf(GameplayResult result)
{
    switch (result)
    {
    case GameplayResult::SurvivalLost:
    case GameplayResult::LevelLost: return "Game Over";
    case GameplayResult::LevelFailed: return "Retry...";
    case GameplayResult::LevelCompleted: return "Success!";
    case GameplayResult::InProgress: break;
    }
    return "...";
}

void GameOverPopup::SetParts(Engine::Text& title, Engine::GameObject& buttons, Engine::Button& restart,
                             Engine::Button& exit)
{
    m_title = &title;
    m_buttons = &buttons;
    restart.OnClick.Add([this] { (void)Restart(); });
    exit.OnClick.Add([this] { (void)Exit(); });
    // The back key leaves as Exit does, once the buttons are there.
    BackButtonPressed.Add([this] { (void)Exit(); });
    m_buttons->SetActive(false);
}

void GameOverPopup::Initialize(IUnlockedSkinsShower* rewardsHelper, IErrorsShower* errorsHelper,
                               QueuedActions& queuedActions, GameplayState& state,
                               GameplayController& gameplayController, ICompulsoryAdSystem& compulsoryAdSystem)
{
    m_rewardsHelper = rewardsHelper;
    m_errorsHelper = errorsHelper;
    m_queuedActions = &queuedActions;
    m_state = &state;
    m_gameplayController = &gameplayController;
    m_compulsoryAdSystem = &compulsoryAdSystem;
    m_state->GameIsOver.Add(this, &GameOverPopup::SetTitle);
    // The popup may have been enabled before the ad system was known, in which case OnEnable
    // subscribed to nothing; it is run again here.
    if (IsActiveAndEnabled())
        OnEnable();
}

void GameOverPopup::OnEnable()
{
    if (m_compulsoryAdSystem != nullptr)
    {
        // Removing first leaves one handler however often this runs.
        m_compulsoryAdSystem->RequestFinished.RemoveAll(this);
        m_compulsoryAdSystem->RequestFinished.Add(this, &GameOverPopup::OnAdFinished);
    }
}

void GameOverPopup::OnDisable()
{
    if (m_compulsoryAdSystem != nullptr)
        m_compulsoryAdSystem->RequestFinished.RemoveAll(this);
}

void GameOverPopup::OnDestroy()
{
    if (m_state != nullptr)
        m_state->GameIsOver.RemoveAll(this);
    OnDisable();
    PopupBase::OnDestroy();
}

void GameOverPopup::SetPhase(GameOverPhase phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    PhaseChanged.Raise();
}

void GameOverPopup::SetTitle() { m_title->SetText(TitleOf(m_state->Result())); }

Engine::Task<> GameOverPopup::ShowAsync()
{
    if (m_state != nullptr && m_state->Abandoned())
        co_return;
    co_await PopupBase::ShowAsync();
}

void GameOverPopup::BeforeShowing()
{
    if (m_phase != GameOverPhase::Hidden)
        throw Moltrask::InvalidOperationException("Can't Show GameOver if it's not hidden");
    ++m_showing;
    m_adRequested = false;
    SetPhase(GameOverPhase::ShowResult);
}

void GameOverPopup::AfterShowing() { (void)ShowRewardsAfterResult(); }

Engine::Task<> GameOverPopup::ShowRewardsAfterResult()
{
    const unsigned showing = m_showing;
    co_await Engine::RealtimeDelay(kResultSeconds);
    // If showing 4 is restarted at once and showing 5 reaches ShowResult before the second is up,
    // the phase matches but 4 is not 5, so the old wait stops.
    if (showing != m_showing || m_phase != GameOverPhase::ShowResult)
        co_return;
    if (m_rewatched)
        ShowActions();
    else
        co_await ShowRewards();
}

Engine::Task<> GameOverPopup::ShowRewards()
{
    if (m_phase != GameOverPhase::ShowResult)
        WrongPhase("Can't Show Rewards from phase ", m_phase);
    SetPhase(GameOverPhase::ShowRewards);
    // Each step runs to its end, even one that fails or whose screen goes away.
    if (m_rewardsHelper != nullptr)
        co_await Moltrask::Settled(GetLifetime().Token(), m_rewardsHelper->ShowUnlockedSkins());
    co_await Moltrask::Settled(GetLifetime().Token(), m_queuedActions->Execute());
    if (m_errorsHelper != nullptr)
        co_await Moltrask::Settled(GetLifetime().Token(), m_errorsHelper->ShowErrorsAsync());
    AfterRewards();
}

void GameOverPopup::AfterRewards()
{
    if (m_compulsoryAdSystem->IsReady())
        (void)ShowAd();
    else
        (void)AfterAd();
}

Engine::Task<> GameOverPopup::ShowAd()
{
    if (m_phase != GameOverPhase::ShowRewards)
        WrongPhase("Can't Show Ads from phase ", m_phase);
    SetPhase(GameOverPhase::ShowAd);
    const unsigned showing = m_showing;
    co_await Engine::RealtimeDelay(kBeforeAdSeconds);
    // An ad result that came during the wait may have moved the phase on to ShowButtons, and then
    // no ad is requested.
    if (showing != m_showing || m_phase != GameOverPhase::ShowAd)
        co_return;
    // From here on RestartAtOnce refuses, since the ad has been asked for.
    m_adRequested = true;
    m_compulsoryAdSystem->RequestAd();
}

void GameOverPopup::OnAdFinished(ICompulsoryAdSystem::Result)
{
    // Whatever the outcome, the buttons follow; an answer to somebody else's request is not ours.
    if (m_phase == GameOverPhase::ShowAd)
        (void)AfterAd();
}

// Lets two frames end before the buttons come; until then the phase is still ShowRewards or
// ShowAd.
Engine::Task<> GameOverPopup::AfterAd()
{
    co_await Engine::EndOfFrame();
    co_await Engine::EndOfFrame();
    ShowActions();
}

void GameOverPopup::ShowActions()
{
    // Three ways lead here: from the rewards with no ad ready, from the ad, and from the result of
    // a rewatched run. Any other phase throws.
    if (m_phase != GameOverPhase::ShowRewards && m_phase != GameOverPhase::ShowAd &&
        !(m_rewatched && m_phase == GameOverPhase::ShowResult))
        WrongPhase("Can't Show actions from phase ", m_phase);
    SetPhase(GameOverPhase::ShowButtons);
    m_buttons->SetActive(true);
}

Engine::Task<> GameOverPopup::Restart()
{
    // The controller pointer is copied into the action, which thus needs nothing from the popup
    // when it runs after the hiding.
    return Leave([controller = m_gameplayController] { controller->Restart(); });
}

Engine::Task<> GameOverPopup::Exit()
{
    return Leave([controller = m_gameplayController] { controller->Exit(); });
}

bool GameOverPopup::RestartAtOnce()
{
    // Refused while the reward steps run and once the ad is requested: a call 1 second into the
    // 1.5 second wait is accepted, one after the request is not.
    const bool taken = m_phase == GameOverPhase::ShowResult || m_phase == GameOverPhase::ShowButtons ||
                       (m_phase == GameOverPhase::ShowAd && !m_adRequested);
    if (!taken)
        return false;
    // Set before the restart, so that a pending wait stops and BeforeShowing accepts the next
    // showing.
    SetPhase(GameOverPhase::Hidden);
    // The new run's Setup hides this dialog.
    m_gameplayController->Restart();
    return true;
}

Engine::Task<> GameOverPopup::Leave(std::function<void()> then)
{
    // Drops a back key that comes before the buttons are there, and a second press during the
    // hiding, as the phase is Hidden by then.
    if (m_phase != GameOverPhase::ShowButtons)
        co_return;
    SetPhase(GameOverPhase::Hidden);
    co_await HideAsync();
    then();
}

void GameOverPopup::SetWatch(Engine::Button& watch, std::function<void()> action)
{
    watch.OnClick.Add([this, action = std::move(action)] { (void)Leave(action); });
}

// The next showing must start without buttons until ShowActions turns them on.
void GameOverPopup::AfterHiding() { m_buttons->SetActive(false); }
} // namespace Zarnith
