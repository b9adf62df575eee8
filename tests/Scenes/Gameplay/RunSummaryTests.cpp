#include <gtest/gtest.h>

#include <string>

#include "Gameplay/Core/GameplayController.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Levels/Level.h"
#include "Gameplay/Scoring/ScoreSystem.h"
#include "Persistence/SaveController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Text.h"
#include "Scenes/Game/GameLaunch.h"
#include "Scenes/Gameplay/RunSummary.h"
#include "Support/PlayableGame.h"

using namespace Zarnith;

namespace
{
std::string Message(TestSupport::PlayableGame& game)
{
    std::vector<Engine::Text*> texts;
    game.GameplayScene().Find("GameOver")->GetComponentsInChildren<Engine::Text>(texts, true);
    for (const Engine::Text* text : texts)
        if (text->GetGameObject().Name() == "MessageText")
            return text->GetText();
    return {};
}

// The bot plays survival for this long (real seconds), then the run ends.
void PlayFor(TestSupport::PlayableGame& game, double seconds)
{
    game.Tap();
    game.Driver().RunFor(seconds);
    ASSERT_EQ(game.State().Phase(), GameplayPhase::Play);
    game.State().Die();
    game.State().GameOver();
}
} // namespace

// Survival's summary says how long the run lasted and, when its best fell, "New best!"; a run
// that does not beat it says nothing of the kind.
TEST(RunSummary, SurvivalSaysHowLongItLastedAndWhenItsBestFell)
{
    GameLaunch launch;
    launch.seed = 5u;
    launch.autoplay = true;
    TestSupport::PlayableGame game(launch);
    PlayFor(game, 12.5);
    ASSERT_GT(game.Gameplay()->Resolve<ScoreSystem>().Score(), 0);
    std::string message = Message(game);
    EXPECT_NE(message.find("Survived 0:12"), std::string::npos) << message;
    EXPECT_NE(message.find(RunSummary::kNewBest), std::string::npos) << message;

    game.Gameplay()->Resolve<GameplayController>().Restart();
    game.Driver().Frame();
    PlayFor(game, 1.0);
    message = Message(game);
    EXPECT_NE(message.find("Survived 0:01"), std::string::npos) << message;
    EXPECT_EQ(message.find(RunSummary::kNewBest), std::string::npos) << message;
}

// Two bonuses collected (+1, then +2) make a best combo of 2, though a combo of the score's
// settings starts only at 3.
TEST(RunSummary, TheBestComboIsTheLongestRunOfBonusesCollected)
{
    TestSupport::PlayableGame game = TestSupport::PlayableGame::WithLevel("A0 D0", true);
    for (int frame = 0; frame < 1200 && game.State().Phase() != GameplayPhase::GameOver; ++frame)
        game.Driver().Frame();
    ASSERT_EQ(game.State().Phase(), GameplayPhase::GameOver);
    ASSERT_EQ(game.Gameplay()->Resolve<ScoreSystem>().Score(), 3);
    EXPECT_EQ(Message(game).rfind("Score 3\nBest combo 2\n", 0), 0u) << Message(game);
}

// A level says "New best!" when its score beats the level's best in the mode, and not when it
// only equals it; survival's best has nothing to do with it.
TEST(RunSummary, ALevelSaysNewBestWhenItsOwnBestFalls)
{
    TestSupport::PlayableGame game = TestSupport::PlayableGame::WithLevel("A0 D0", true);
    const auto playToTheEnd = [&game] {
        for (int frame = 0; frame < 1200 && game.State().Phase() != GameplayPhase::GameOver; ++frame)
            game.Driver().Frame();
        ASSERT_EQ(game.State().Phase(), GameplayPhase::GameOver);
    };
    playToTheEnd();
    EXPECT_EQ(Message(game), "Score 3\nBest combo 2\nNew best!");
    const Level& level = *game.State().Level();
    EXPECT_EQ(game.Game()->Resolve<SaveController>().LevelBest(level, GameplayMode::Normal), 3);

    game.Gameplay()->Resolve<GameplayController>().Restart();
    game.Driver().Frame();
    playToTheEnd();
    EXPECT_EQ(Message(game), "Score 3\nBest combo 2");
}

// A practised level sets no best, so none falls to it.
TEST(RunSummary, APractisedLevelSaysNoNewBestAndKeepsNone)
{
    TestSupport::PlayableGame game = TestSupport::PlayableGame::WithLevel("A0 D0", true, PracticeRequest{});
    for (int frame = 0; frame < 1200 && game.State().Phase() != GameplayPhase::GameOver; ++frame)
        game.Driver().Frame();
    ASSERT_EQ(game.State().Phase(), GameplayPhase::GameOver);
    EXPECT_EQ(Message(game), "Score 3\nBest combo 2");
    EXPECT_FALSE(game.Game()->Resolve<SaveController>().LevelBest(*game.State().Level(), GameplayMode::Normal));
}
