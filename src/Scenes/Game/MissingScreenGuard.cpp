/*
 * Listens to the game controller's activity changes and checks that the next activity has a
 * registered scene. A missing screen only sets a flag, which Update turns into a call to MainMenu.
 * If the main menu is missing too, that call is announced in turn and ends in quitting, not in a
 * loop.
 */
#include "Scenes/Game/MissingScreenGuard.h"

#include "Flow/GameController.h"
#include "Flow/SceneNavigator.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/SceneManager.h"

namespace Zarnith
{
void MissingScreenGuard::Initialize(GameController& gameController, const Engine::SceneManager& scenes)
{
    m_gameController = &gameController;
    m_scenes = &scenes;
    m_gameController->ActivityChanged.Add(this, &MissingScreenGuard::OnActivityChanged);
}

void MissingScreenGuard::OnDestroy()
{
    // The controller may outlive this component and must not call it afterwards; the pointer is
    // null if Initialize never ran.
    if (m_gameController != nullptr)
        m_gameController->ActivityChanged.RemoveAll(this);
}

void MissingScreenGuard::OnActivityChanged(GameActivity, GameActivity next)
{
    if (m_scenes->IsRegistered(SceneNavigator::GetSceneName(next)))
        return;
    if (next == GameActivity::MainMenu)
    {
        Engine::Debug::Log("This build has no main menu to return to: quitting");
        Engine::Application::Current().Quit();
        return;
    }
    Engine::Debug::Log("This build has no screen for {0}: back to the main menu", ToString(next));
    // Not from inside the change that is still being announced.
    m_returnToMenu = true;
}

void MissingScreenGuard::Update()
{
    if (!m_returnToMenu)
        return;
    // Cleared before the call, because MainMenu can announce a change that comes back into
    // OnActivityChanged.
    m_returnToMenu = false;
    m_gameController->MainMenu();
}
} // namespace Zarnith
