/*
 * Sets the first activity, then loads the overlay scene if one was given; the controller must be
 * set before Start runs, or it throws.
 */
#include "Flow/FirstSceneLoader.h"

#include <stdexcept>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/SceneManager.h"

namespace Zarnith
{
void FirstSceneLoader::Start()
{
    if (m_gameController == nullptr)
        throw std::logic_error("FirstSceneLoader started before it was initialized");
    m_gameController->SetActivity(m_firstActivity);
    if (m_overlay)
        Engine::Application::Current().GetSceneManager().LoadSceneAsync(*m_overlay);
}
} // namespace Zarnith
