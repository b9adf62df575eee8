/*
 * Checks the game's activity changes at two levels: the events that a GameController raises, and
 * the scenes that follow from them. The first tests use the controller alone and observe it
 * through listeners. The last one connects it to a SceneNavigator and a scene manager, where a
 * change of activity leads to scenes being loaded and unloaded as frames are run. Scene changes
 * therefore need a driver.Frame() before they can be checked, while events can be checked right
 * after the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Flow/FirstSceneLoader.h"
#include "Flow/GameController.h"
#include "Flow/SceneNavigator.h"
#include "Gameplay/Levels/Level.h"
#include "Platform/Engine/GameObject.h"
#include "Support/FrameDriver.h"

using namespace Zarnith;

namespace
{
// Records every event of the controller by name, in the order raised.
class EventLog
{
public:
    // The listeners store the address of this log, so it must stay in place and alive for as long
    // as the controller raises events.
    explicit EventLog(GameController& controller)
    {
        // Records both activities in one entry, for example "Changed(None,MainMenu)", so that a
        // wrong starting point shows up as well as a wrong target.
        controller.ActivityChanged.Add([this](GameActivity from, GameActivity to) {
            m_entries.push_back("Changed(" + std::string(ToString(from)) + "," + std::string(ToString(to)) + ")");
        });
        Watch(controller.SurvivalOpened, "SurvivalOpened");
        Watch(controller.SurvivalClosed, "SurvivalClosed");
        Watch(controller.LevelOpened, "LevelOpened");
        Watch(controller.LevelClosed, "LevelClosed");
        Watch(controller.MainMenuOpened, "MainMenuOpened");
        Watch(controller.MainMenuClosed, "MainMenuClosed");
        Watch(controller.CreditsOpened, "CreditsOpened");
        Watch(controller.CreditsClosed, "CreditsClosed");
        Watch(controller.LeaderboardsOpened, "LeaderboardsOpened");
        Watch(controller.LeaderboardsClosed, "LeaderboardsClosed");
        Watch(controller.SkinSelectionOpened, "SkinSelectionOpened");
        Watch(controller.SkinSelectionClosed, "SkinSelectionClosed");
        Watch(controller.LevelSelectionOpened, "LevelSelectionOpened");
        Watch(controller.LevelSelectionClosed, "LevelSelectionClosed");
    }
    // Hands over the entries and leaves the list empty, so the next call returns just what was
    // raised in between.
    std::vector<std::string> Take() { return std::exchange(m_entries, {}); }

private:
    void Watch(Moltrask::Event<>& event, std::string name)
    {
        // The name is copied into the listener, because the parameter is gone by the time the
        // event is raised.
        event.Add([this, name] { m_entries.push_back(name); });
    }
    std::vector<std::string> m_entries;
};

using Names = std::vector<std::string>;
} // namespace

TEST(GameController, TransitionsRaiseClosedChangedOpenedInOrder)
{
    GameController controller;
    EventLog log(controller);
    Level level;
    // One call on the controller and the full list of events it must raise.
    struct Step
    {
        const char* name;
        // A plain function pointer, which accepts lambdas without captures. The controller and the
        // level are therefore passed in as arguments.
        void (*act)(GameController&, const Level&);
        Names expected;
    };
    // The steps build on each other: each one starts in the activity that the previous one left.
    // The first has no Closed event, as nothing was open before. Repeating survival expects an
    // empty list, so asking for the current activity raises nothing. ExitGameplay depends on the
    // mode: survival returns to the main menu, a level to the level selection.
    const Step steps[] = {
        {"first screen", [](GameController& c, const Level&) { c.MainMenu(); },
         {"Changed(None,MainMenu)", "MainMenuOpened"}},
        {"survival", [](GameController& c, const Level&) { c.PlaySurvival(); },
         {"MainMenuClosed", "Changed(MainMenu,SurvivalMode)", "SurvivalOpened"}},
        {"survival again", [](GameController& c, const Level&) { c.PlaySurvival(); }, {}},
        {"exit survival", [](GameController& c, const Level&) { c.ExitGameplay(); },
         {"SurvivalClosed", "Changed(SurvivalMode,MainMenu)", "MainMenuOpened"}},
        {"levels", [](GameController& c, const Level&) { c.LevelSelection(); },
         {"MainMenuClosed", "Changed(MainMenu,LevelSelection)", "LevelSelectionOpened"}},
        {"play", [](GameController& c, const Level& l) { c.PlayLevel(l); },
         {"LevelSelectionClosed", "Changed(LevelSelection,LevelMode)", "LevelOpened"}},
        {"exit level", [](GameController& c, const Level&) { c.ExitGameplay(); },
         {"LevelClosed", "Changed(LevelMode,LevelSelection)", "LevelSelectionOpened"}},
        {"credits", [](GameController& c, const Level&) { c.Credits(); },
         {"LevelSelectionClosed", "Changed(LevelSelection,Credits)", "CreditsOpened"}},
        {"skins", [](GameController& c, const Level&) { c.SkinSelection(); },
         {"CreditsClosed", "Changed(Credits,SkinSelection)", "SkinSelectionOpened"}},
        {"leaderboards", [](GameController& c, const Level&) { c.Leaderboards(); },
         {"SkinSelectionClosed", "Changed(SkinSelection,Leaderboards)", "LeaderboardsOpened"}},
    };
    for (const Step& step : steps)
    {
        step.act(controller, level);
        // Compares the whole list, so a missing, extra or misplaced event fails the step named in
        // the output.
        EXPECT_EQ(log.Take(), step.expected) << step.name;
    }
}

TEST(GameController, LevelAndModeAreSetBeforeListenersSeeTheChange)
{
    GameController controller;
    Level level;
    const Level* seen = &level;
    // Reads the level inside the callback and not afterwards. A controller that raised the event
    // first and stored the level later would hand listeners the old value.
    controller.ActivityChanged.Add([&](GameActivity, GameActivity) { seen = controller.CurrentLevel(); });
    // Set once, before either game, and expected to survive both the level and the change to
    // survival.
    controller.SetCurrentGameplayMode(GameplayMode::Spiral);
    controller.PlayLevel(level);
    EXPECT_EQ(seen, &level);
    // Leaves the level first, so that PlaySurvival starts from the menu with the level of the
    // earlier game possibly still stored.
    controller.MainMenu();
    controller.PlaySurvival();
    EXPECT_EQ(seen, nullptr) << "survival clears the level of an earlier game";
    EXPECT_EQ(controller.CurrentGameplayMode(), GameplayMode::Spiral);
}

TEST(GameController, NavigatorAndFirstSceneLoaderDriveTheScenes)
{
    TestSupport::FrameDriver driver;
    Engine::SceneManager& scenes = driver.App().GetSceneManager();
    GameController controller;
    // Created before the first scene is loaded, so that it is already there when the loader opens
    // the main menu.
    SceneNavigator navigator(controller, scenes);
    // Empty scenes are enough, since only the names of the loaded ones are compared. Both gameplay
    // modes share "Gameplay".
    for (const char* name : {"MainMenu", "Credits", "SkinSelection", "LevelSelection", "Gameplay"})
        scenes.Register(name, [](Engine::Scene&) {});
    // Passes the controller to the loader while the scene is being built, before the loader
    // starts.
    scenes.Register("Game", [&](Engine::Scene& scene) {
        scene.CreateObject("Loader").AddComponent<FirstSceneLoader>().Initialize(controller);
    });
    // Collects names in the manager's order, so the comparisons below check the order as well:
    // "Game" comes first and stays loaded, while the scene after it is exchanged.
    const auto loaded = [&] {
        std::vector<std::string> names;
        for (Engine::Scene* scene : scenes.LoadedScenes())
            names.push_back(scene->Name());
        return names;
    };

    scenes.LoadSceneAsync("Game");
    driver.Frame(); // "Game" loads; its loader starts and opens the main menu
    EXPECT_EQ(controller.Activity(), GameActivity::MainMenu);
    // A second frame is needed, because the main menu was requested during the first.
    driver.Frame();
    EXPECT_EQ(loaded(), (Names{"Game", "MainMenu"}));

    controller.PlaySurvival();
    driver.Frame();
    EXPECT_EQ(loaded(), (Names{"Game", "Gameplay"}));
    controller.ExitGameplay();
    // Two changes fall within one frame: back to the main menu and on to the level selection. Only
    // the last target may remain loaded, with no trace of the menu in between.
    controller.LevelSelection();
    driver.Frame();
    EXPECT_EQ(loaded(), (Names{"Game", "LevelSelection"}));
    // A level uses the same scene as survival. The leaderboards are checked by name alone, as no
    // such scene is registered here.
    EXPECT_EQ(SceneNavigator::GetSceneName(GameActivity::LevelMode), "Gameplay");
    EXPECT_EQ(SceneNavigator::GetSceneName(GameActivity::Leaderboards), "Leaderboards");
}
