#include "Flow/OverlayScreen.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/KeyboardFocus.h"

namespace Zarnith
{
void OverlayScreen::Open(const char* sceneName)
{
    Engine::SceneManager& scenes = Engine::Application::Current().GetSceneManager();
    if (!scenes.IsLoaded(sceneName))
        scenes.LoadSceneAsync(sceneName);
}

void OverlayScreen::Start()
{
    m_backHandler = Moltrask::BackButtonUtility::PushHandler([this] { Close(); });
    m_opener = Engine::KeyboardFocus::Focused();
    m_openerAlive = m_opener != nullptr ? m_opener->GetLifetime().Token() : Engine::LifetimeToken{};
}

void OverlayScreen::Close()
{
    // A second press before the unload completes must not unload whatever comes next.
    if (m_closing)
        return;
    m_closing = true;
    Moltrask::BackButtonUtility::RemoveHandler(m_backHandler);
    if (m_onClose)
        m_onClose();
    Engine::Application::Current().GetSceneManager().UnloadSceneAsync(GetGameObject().GetScene().Name());
}

void OverlayScreen::OnDestroy()
{
    Moltrask::BackButtonUtility::RemoveHandler(m_backHandler);
    // Once this screen's focus scope has gone with it, the opener is in reach again.
    if (m_closing && m_openerAlive.IsAlive())
        Engine::KeyboardFocus::FocusIfServed(m_opener);
}
} // namespace Zarnith
