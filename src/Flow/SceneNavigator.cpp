/*
 * Follows the game controller's activity changes by swapping scenes, with the back key held in
 * between. ChangeScene notes the awaited scene in m_arriving and takes the hold; the arrival or
 * the failure of that scene gives it back through ReleaseBackKey. Other scenes that load meanwhile
 * leave the hold alone.
 */
#include "Flow/SceneNavigator.h"

#include "Platform/Engine/Scene.h"

namespace Zarnith
{
SceneNavigator::SceneNavigator(GameController& gameController, Engine::SceneManager& scenes)
    : m_gameController(gameController), m_scenes(scenes)
{
    m_gameController.ActivityChanged.Add(this, &SceneNavigator::ChangeScene);
    m_scenes.SceneLoaded.Add(this, &SceneNavigator::OnSceneArrived);
    m_scenes.SceneFailed.Add(this, &SceneNavigator::OnSceneFailed);
}

SceneNavigator::~SceneNavigator()
{
    m_gameController.ActivityChanged.Remove(this, &SceneNavigator::ChangeScene);
    m_scenes.SceneLoaded.RemoveAll(this);
    m_scenes.SceneFailed.RemoveAll(this);
    // A swap may still be under way, and its hold would otherwise outlast this object.
    ReleaseBackKey();
}

std::string SceneNavigator::GetSceneName(GameActivity activity)
{
    if (activity == GameActivity::SurvivalMode || activity == GameActivity::LevelMode)
        return "Gameplay";
    return std::string(ToString(activity));
}

std::optional<GameActivity> SceneNavigator::ScreenOfScene(std::string_view sceneName)
{
    // The two play modes are left out: they share the scene "Gameplay", which names neither of
    // them.
    for (GameActivity activity : {GameActivity::MainMenu, GameActivity::Credits, GameActivity::SkinSelection,
                                  GameActivity::LevelSelection, GameActivity::Leaderboards})
        if (ToString(activity) == sceneName)
            return activity;
    return std::nullopt;
}

void SceneNavigator::ChangeScene(GameActivity previous, GameActivity next)
{
    if (previous != GameActivity::None)
        m_scenes.UnloadSceneAsync(GetSceneName(previous));
    m_arriving = GetSceneName(next);
    // A second change before the first scene arrives keeps the one hold, as a new token would lose
    // the old one. Only the newest scene then releases it.
    if (m_backHold == 0)
        m_backHold = Moltrask::BackButtonUtility::Disable();
    m_scenes.LoadSceneAsync(m_arriving);
}

void SceneNavigator::OnSceneArrived(Engine::Scene& scene)
{
    if (scene.Name() == m_arriving)
        ReleaseBackKey();
}

void SceneNavigator::OnSceneFailed(const std::string& name, const std::string&)
{
    // A scene that fails never arrives, so without this the back key would stay off.
    if (name == m_arriving)
        ReleaseBackKey();
}

void SceneNavigator::ReleaseBackKey()
{
    if (m_backHold != 0)
        Moltrask::BackButtonUtility::Enable(m_backHold);
    m_backHold = 0;
    m_arriving.clear();
}
} // namespace Zarnith
