#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "Flow/GameController.h"
#include "Platform/Engine/SceneManager.h"

namespace Zarnith
{
// Turns every activity change into unloading the old screen's scene and loading the new one.
class SceneNavigator
{
public:
    SceneNavigator(GameController& gameController, Engine::SceneManager& scenes);
    ~SceneNavigator();
    SceneNavigator(const SceneNavigator&) = delete;
    SceneNavigator& operator=(const SceneNavigator&) = delete;

    static std::string GetSceneName(GameActivity activity);
    // The screen activity whose scene has this name; none for play and for other scenes.
    static std::optional<GameActivity> ScreenOfScene(std::string_view sceneName);
    // The unload is started and not waited for; the load completes on the next frame.
    void ChangeScene(GameActivity previous, GameActivity next);

private:
    GameController& m_gameController;
    Engine::SceneManager& m_scenes;
};
} // namespace Zarnith
