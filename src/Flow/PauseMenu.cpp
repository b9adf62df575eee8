/*
 * Shows and hides the pause dialog by following the gameplay phase and the info screen's count-in,
 * rather than hiding it directly on Resume. Resume starts play through the info screen, and the
 * resulting events take the dialog down. Restart and QuitToMenu are coroutines that wait for the
 * dialog to hide before they act. They share m_leaving, which blocks every button once one of them
 * has begun.
 */
#include "Flow/PauseMenu.h"

#include "Flow/GameController.h"
#include "Gameplay/Core/GameplayController.h"
#include "Gameplay/Core/GameplayState.h"
#include "Flow/InfoScreen.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"

namespace Zarnith
{
void PauseMenu::SetParts(Engine::Button& resume, Engine::Button& restart, Engine::Button& settings,
                         Engine::Button& quit)
{
    resume.OnClick.Add([this] { Resume(); });
    restart.OnClick.Add([this] { (void)Restart(); });
    settings.OnClick.Add([this] { OpenSettings(); });
    quit.OnClick.Add([this] { (void)QuitToMenu(); });
    BackButtonPressed.Add([this] { Resume(); });
}

void PauseMenu::Initialize(GameplayState& state, InfoScreen& infoScreen,
                           GameplayController& gameplayController, GameController& gameController,
                           Engine::SceneManager& scenes)
{
    m_state = &state;
    m_infoScreen = &infoScreen;
    m_gameplayController = &gameplayController;
    m_gameController = &gameController;
    m_scenes = &scenes;
    m_state->PhaseChanged.Add(this, &PauseMenu::OnPhaseChanged);
    m_infoScreen->CountInChanged.Add(this, &PauseMenu::OnCountInChanged);
}

void PauseMenu::OnDestroy()
{
    // Null when the component goes before Initialize has run, in which case nothing was
    // subscribed.
    if (m_state != nullptr)
        m_state->PhaseChanged.RemoveAll(this);
    if (m_infoScreen != nullptr)
        m_infoScreen->CountInChanged.RemoveAll(this);
    PopupBase::OnDestroy();
}

void PauseMenu::OnPhaseChanged(GameplayPhase phase)
{
    if (phase == GameplayPhase::Pause)
    {
        // A new pause makes the buttons work again after an earlier Restart or QuitToMenu set the
        // flag.
        m_leaving = false;
        // A pause entered only to count in keeps the menu hidden.
        if (m_infoScreen == nullptr || !m_infoScreen->IsPausingToCountIn())
            Show();
    }
    else
        Hide();
}

void PauseMenu::OnCountInChanged(bool counting)
{
    // The count shows over the field; stopped, the run is paused again and the menu is back.
    if (counting)
        Hide();
    else if (m_state->Phase() == GameplayPhase::Pause)
        Show();
}

void PauseMenu::Resume()
{
    // Tests the phase and not visibility, so the request is ignored once the run has left Pause.
    if (m_leaving || m_state->Phase() != GameplayPhase::Pause)
        return;
    m_infoScreen->Play();
}

Engine::Task<> PauseMenu::Restart()
{
    if (m_leaving || !IsVisible())
        co_return;
    // Set before the wait, so a second press during the hide animation cannot start another
    // restart or a quit.
    m_leaving = true;
    co_await HideAsync();
    m_gameplayController->Restart();
}

void PauseMenu::OpenSettings()
{
    if (m_leaving || !IsVisible())
        return;
    // Opening the settings does not set m_leaving, so the menu stays usable afterwards.
    if (!m_scenes->IsRegistered(kSettingsScene))
    {
        Engine::Debug::Log("This build has no Settings screen yet");
        return;
    }
    if (!m_scenes->IsLoaded(kSettingsScene))
        m_scenes->LoadSceneAsync(kSettingsScene);
}

Engine::Task<> PauseMenu::QuitToMenu()
{
    if (m_leaving || !IsVisible())
        co_return;
    m_leaving = true;
    // The main menu is requested only after the dialog has finished hiding.
    co_await HideAsync();
    m_gameController->MainMenu();
}
} // namespace Zarnith
