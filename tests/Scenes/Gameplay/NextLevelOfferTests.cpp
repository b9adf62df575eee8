#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Flow/GameController.h"
#include "Harnesses/ScreenDriver.h"
#include "Flow/GameOverPopup.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Levels/Level.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Scenes/Game/GameLaunch.h"
#include "Support/GameScenarios.h"
#include "Support/PlayableGame.h"

using namespace Zarnith;
using Json = Scenario::Json;
using TestSupport::RunScenario;
using TestSupport::Screens;

namespace
{
// Plays the launched level with the bot to its game-over dialog's buttons, pressing (as a player
// would, once each is up) what comes first: the new skins, the failed daily login, the data-consent
// question.
GameOverPopup& PlayToTheButtons(TestSupport::PlayableGame& game)
{
    game.Tap();
    for (double t = 0; t < 120.0 && game.State().Phase() != GameplayPhase::GameOver; t += 1.0 / 60.0)
        game.Driver().Frame();
    auto& popup = *game.GameplayScene().Find("GameOver")->GetComponent<GameOverPopup>();
    ScreenDriver screen(game.Driver().App());
    for (double t = 0; t < 30.0 && popup.Phase() != GameOverPhase::ShowButtons; t += 0.1)
    {
        for (const char* button : {"Nice!", "OK", "Decline"})
            (void)screen.Press(button);
        game.Driver().RunFor(0.1);
    }
    return popup;
}
} // namespace

// A level completed offers Next level, which plays the next one in the same mode.
TEST(NextLevelOffer, SuccessLeadsOnToTheNextLevel)
{
    const Json report = RunScenario(R"({"mode": "Game", "autoplay": true, "maxSeconds": 60, "actions": [
        {"time": 3.0, "press": "Continue"}, {"time": 3.5, "press": "LevelSelection"}, {"time": 4.5, "press": "Level 1"},
        {"time": 5.0, "press": "Play"}, {"time": 31.0, "press": "Continue"}, {"time": 31.8, "press": "OK"},
        {"time": 33.0, "press": "Next level"}]})");
    const std::vector<std::string> screens = Screens(report);
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "ActivityChanged LevelMode"), 2);
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "PopupShown GameOverPopup"), 2)
        << "the second level played to its end";
    EXPECT_EQ(report["save"]["LevelsCompleted"], 2);
    EXPECT_TRUE(TestSupport::ErrorsBesidesTheFreshSave(report).empty()) << report["errors"].dump();
}

// After the last level Next leads to the level selection; a level not completed has no Next, and
// its two buttons share the row.
TEST(NextLevelOffer, AfterTheLastLevelTheSelectionAndNoneWithoutASuccess)
{
    GameLaunch last;
    last.levelId = 24;
    last.autoplay = true;
    TestSupport::PlayableGame game(last);
    GameOverPopup& popup = PlayToTheButtons(game);
    ASSERT_EQ(game.State().Result(), GameplayResult::LevelCompleted);
    Engine::GameObject* next = TestSupport::Below(popup.GetGameObject().GetTransform(), "NextLevel");
    ASSERT_EQ(popup.Phase(), GameOverPhase::ShowButtons);
    ASSERT_TRUE(next->ActiveInHierarchy());
    next->GetComponent<Engine::Button>()->Click();
    game.Driver().RunFor(0.6);
    EXPECT_EQ(game.Game()->Resolve<GameController>().Activity(), GameActivity::LevelSelection);

    GameLaunch failed;
    failed.levelId = 2;
    TestSupport::PlayableGame lost(failed);
    GameOverPopup& over = PlayToTheButtons(lost);
    ASSERT_NE(lost.State().Result(), GameplayResult::LevelCompleted);
    EXPECT_FALSE(TestSupport::Below(over.GetGameObject().GetTransform(), "NextLevel")->ActiveInHierarchy());
    const auto widthOf = [&over](const char* name) {
        return TestSupport::Below(over.GetGameObject().GetTransform(), name)->GetTransformAs<Engine::RectTransform>().SizeDelta().x;
    };
    EXPECT_GT(widthOf("Restart"), widthOf("NextLevel")) << "two buttons spread over the row";
}
