#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Flow/LoseScreen.h"
#include "Gameplay/Core/GameplayState.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Text.h"
#include "Scenes/Gameplay/DeathHold.h"
#include "Support/GameScenarios.h"
#include "Support/PlayableGame.h"

using namespace Zarnith;
using Json = Scenario::Json;

namespace
{
// The notes of the hold in a play scenario's events: when it began and how late a tap was.
struct HoldNotes
{
    std::optional<double> held;
    std::optional<double> late;
};

HoldNotes NotesOf(const Json& report)
{
    HoldNotes notes;
    for (const Json& entry : report["events"])
    {
        if (entry["event"] == "DeathHeld")
            notes.held = entry["time"].get<double>();
        if (entry["event"] == "LateTap")
            notes.late = entry["late"].get<double>();
    }
    return notes;
}
} // namespace

// One enemy from corner A on a beat of 0.5 s gets in at 4.0 s: the field holds, and a tap that
// came 12 ms after it is reported so; a tap well after it, or none, is no late tap. In survival
// (seed 3, one tap) the first enemy gets in at 4.80 s of real time.
TEST(DeathHold, AnEnemyThatGetsInHoldsTheFieldAndATapJustTooLateSaysByHowMuch)
{
    const struct
    {
        const char* scenario;
        std::optional<double> late;
    } cases[] = {
        {R"({"mode": "Level", "level": {"text": "A1", "quest": null}, "taps": [0]})", std::nullopt},
        {R"({"mode": "Level", "level": {"text": "A1", "quest": null}, "taps": [0, 4.012]})", 0.012},
        {R"({"mode": "Survival", "seed": 3, "taps": [0, 4.812]})", 0.012},
        {R"({"mode": "Survival", "seed": 3, "taps": [0, 5.3]})", std::nullopt},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.scenario);
        const HoldNotes notes = NotesOf(TestSupport::RunScenario(c.scenario));
        EXPECT_TRUE(notes.held.has_value());
        ASSERT_EQ(notes.late.has_value(), c.late.has_value());
        if (c.late)
            EXPECT_NEAR(*notes.late, *c.late, 1e-4);
    }
}

// The dialog waits for the hold, in real time; meanwhile the enemy's place is marked and its corner
// flashes, or only lights up under reduced motion. A run that ends without a death is not held.
TEST(DeathHold, TheDialogWaitsWhileTheMarksShowAndTheCornerFlashesButUnderReducedMotion)
{
    for (const bool reduced : {false, true})
    {
        SCOPED_TRACE(reduced ? "reduced motion" : "motion");
        TestSupport::PlayableGame game = TestSupport::PlayableGame::WithLevel("A1", false);
        Preferences::SetReducedMotion(reduced);
        game.Tap();
        for (double t = 0; t < 10.0 && game.State().Phase() != GameplayPhase::GameOver; t += 1.0 / 60.0)
            game.Driver().Frame();
        ASSERT_EQ(game.State().Result(), GameplayResult::LevelLost);
        Engine::Scene& scene = game.GameplayScene();
        const auto dialogShown = [&scene] { return scene.Find("GameOver")->ActiveInHierarchy(); };
        auto* corner = scene.Find("DeathCorner")->GetComponent<Engine::SpriteRenderer>();
        EXPECT_FALSE(dialogShown());
        EXPECT_TRUE(scene.Find("DeathMark")->ActiveInHierarchy());
        std::vector<float> alphas;
        for (double t = 0; t < DeathHold::kHoldSeconds - 0.1; t += 1.0 / 60.0)
        {
            game.Driver().Frame();
            alphas.push_back(corner->GetColor().a);
        }
        EXPECT_FALSE(dialogShown()) << "still held";
        EXPECT_TRUE(corner->GetGameObject().ActiveInHierarchy());
        const auto [low, high] = std::minmax_element(alphas.begin(), alphas.end());
        if (reduced)
            EXPECT_EQ(*low, *high) << "lit, not flashing";
        else
            EXPECT_GT(*high - *low, 0.5f) << "it flashes";
        game.Driver().RunFor(0.2);
        EXPECT_TRUE(dialogShown());
        EXPECT_TRUE(scene.Find("DeathMark")->ActiveInHierarchy()) << "the mark stays under the dialog";
        Preferences::SetReducedMotion(false);
    }

    // Out of moves with the quest unmet: no death, no hold.
    TestSupport::PlayableGame game = TestSupport::PlayableGame::WithLevel("A0", false);
    game.Tap();
    for (double t = 0; t < 10.0 && game.State().Phase() != GameplayPhase::GameOver; t += 1.0 / 60.0)
        game.Driver().Frame();
    ASSERT_EQ(game.State().Phase(), GameplayPhase::GameOver);
    game.Driver().Frame();
    EXPECT_TRUE(game.GameplayScene().Find("GameOver")->ActiveInHierarchy());
    EXPECT_FALSE(game.GameplayScene().Find("DeathMark")->ActiveInHierarchy());
}
