/*
 * Points the canvas on its own object at the main camera, once on Awake and again after each scene
 * load or unload. The tokens kept from Awake are what OnDestroy uses to unsubscribe.
 */
#include "Effects/CameraSetter.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Canvas.h"

namespace Zarnith
{
void CameraSetter::Awake()
{
    Engine::SceneManager& scenes = Engine::Application::Current().GetSceneManager();
    m_loaded = scenes.SceneLoaded.Add(this, &CameraSetter::Follow);
    // An unloaded scene's camera is gone: the canvas must not keep it.
    m_unloaded = scenes.SceneUnloaded.Add(this, &CameraSetter::Follow);
    // Follow runs only on scene events, so the camera already present is set here.
    if (Engine::Canvas* canvas = GetGameObject().GetComponent<Engine::Canvas>())
        canvas->SetCamera(Engine::Camera::Main());
}

void CameraSetter::OnDestroy()
{
    // The application may already be gone at shutdown, and its events with it.
    if (Engine::Application* application = Engine::Application::TryCurrent())
    {
        application->GetSceneManager().SceneLoaded.Remove(m_loaded);
        application->GetSceneManager().SceneUnloaded.Remove(m_unloaded);
    }
}

void CameraSetter::Follow(Engine::Scene&)
{
    if (Engine::Canvas* canvas = GetGameObject().GetComponent<Engine::Canvas>())
        canvas->SetCamera(Engine::Camera::Main());
}
} // namespace Zarnith
