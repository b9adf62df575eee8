/*
 * Subscribes to the controller's activity changes for as long as the navigator lives, and answers
 * each one by unloading one scene and loading another. Scene names come from the activity's own
 * text, except that both play modes share a scene.
 */
#include "Flow/SceneNavigator.h"

namespace Zarnith
{
SceneNavigator::SceneNavigator(GameController& gameController, Engine::SceneManager& scenes)
    : m_gameController(gameController), m_scenes(scenes)
{
    m_gameController.ActivityChanged.Add(this, &SceneNavigator::ChangeScene);
}

SceneNavigator::~SceneNavigator() { m_gameController.ActivityChanged.Remove(this, &SceneNavigator::ChangeScene); }

std::string SceneNavigator::GetSceneName(GameActivity activity)
{
    // Both modes give "Gameplay", so this mapping can't be reversed and ScreenOfScene leaves the
    // play modes out.
    if (activity == GameActivity::SurvivalMode || activity == GameActivity::LevelMode)
        return "Gameplay";
    return std::string(ToString(activity));
}

std::optional<GameActivity> SceneNavigator::ScreenOfScene(std::string_view sceneName)
{
    for (GameActivity activity : {GameActivity::MainMenu, GameActivity::Credits, GameActivity::SkinSelection,
                                  GameActivity::LevelSelection, GameActivity::Leaderboards})
        if (ToString(activity) == sceneName)
            return activity;
    return std::nullopt;
}

void SceneNavigator::ChangeScene(GameActivity previous, GameActivity next)
{
    // None has no scene to unload, so a change from it only loads.
    if (previous != GameActivity::None)
        m_scenes.UnloadSceneAsync(GetSceneName(previous));
    m_scenes.LoadSceneAsync(GetSceneName(next));
}
} // namespace Zarnith
