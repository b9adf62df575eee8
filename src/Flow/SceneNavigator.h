#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "Common/BackButtonUtility.h"
#include "Flow/GameController.h"
#include "Platform/Engine/SceneManager.h"

namespace Zarnith
{
// Turns every activity change into unloading the old screen's scene and loading the new one. The
// back key is held off until the new scene is there: a second press meant for the old screen
// must not land on the new one (twice Escape on a screen would quit from the menu).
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
    void OnSceneArrived(Engine::Scene& scene);
    void OnSceneFailed(const std::string& name, const std::string& reason);
    void ReleaseBackKey();

    GameController& m_gameController;
    Engine::SceneManager& m_scenes;
    std::string m_arriving;
    Moltrask::BackButtonUtility::Token m_backHold = 0;
};
} // namespace Zarnith
