/*
 * Polls the back key every frame and quits the application when it goes down.
 */
#include "Scenes/TestCard/QuitOnBackKey.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Input.h"

namespace Zarnith
{
void QuitOnBackKey::Update()
{
    if (Engine::Input::GetBackDown())
        Engine::Application::Current().Quit();
}
} // namespace Zarnith
