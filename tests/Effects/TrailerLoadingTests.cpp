/*
 * Drives the countdown frame by frame on a simulated clock of 0.05 s a frame and reads the result
 * from the label's text and from which objects are active. The fixture builds a small scene by
 * hand, with a label, a hidden content object and a countdown object. The last test loads the
 * registered trailer scene instead and follows its button to the next scene.
 */
#include <gtest/gtest.h>

#include "Effects/TrailerLoading.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Scenes/Trailer/TrailerScene.h"
#include "Support/FrameDriver.h"

using Moltrask::Zarnith::TrailerLoading;

namespace
{
class TrailerLoadingTest : public ::testing::Test
{
protected:
    // The object stays inactive until its delay, label and scene are set, because activation is
    // what starts the count: the label already reads "3" before a frame has run.
    TrailerLoading& Countdown(int delay)
    {
        Engine::Canvas& canvas = Engine::UiFactory::CreateCanvas(scene, "Canvas");
        label = &Engine::UiFactory::CreateRect(scene, "Label", canvas.Root()).GetGameObject().AddComponent<Engine::Text>();
        content.SetActive(false);
        Engine::GameObject& object = scene.CreateObject("Loading");
        object.SetActive(false);
        auto& countdown = object.AddComponent<TrailerLoading>();
        countdown.SetDelay(delay);
        countdown.SetLoadingLabel(*label);
        countdown.SetScene(content);
        object.SetActive(true);
        return countdown;
    }

    // Declaration order matters here: the scene comes from the driver and the content from the
    // scene.
    TestSupport::FrameDriver driver{0.05};
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Trailer");
    Engine::GameObject& content = scene.CreateObject("Content");
    Engine::Text* label = nullptr;
};
} // namespace

TEST_F(TrailerLoadingTest, CountsDownOncePerSecondThenShowsTheContent)
{
    TrailerLoading& countdown = Countdown(3);
    EXPECT_EQ(label->GetText(), "3");
    // The half second carries through, so the checks fall at 0.5, 1.5, 2.5 and 3.5 s, well away
    // from the ticks.
    driver.RunFor(0.5); // checked between the ticks
    EXPECT_EQ(label->GetText(), "3");
    driver.RunFor(1.0);
    EXPECT_EQ(label->GetText(), "2");
    driver.RunFor(1.0);
    EXPECT_EQ(label->GetText(), "1");
    EXPECT_FALSE(content.ActiveSelf());
    EXPECT_TRUE(countdown.GetGameObject().ActiveSelf());
    driver.RunFor(1.0);
    EXPECT_EQ(label->GetText(), "0");
    EXPECT_TRUE(content.ActiveSelf());
    EXPECT_FALSE(countdown.GetGameObject().ActiveSelf());
    // Shown again, it counts down again.
    content.SetActive(false);
    countdown.GetGameObject().SetActive(true);
    EXPECT_EQ(label->GetText(), "3");
}

TEST_F(TrailerLoadingTest, ADelayOfZeroOrLessFinishesAtOnce)
{
    // Each pass adds a new label and countdown to the same scene and hides the content again, so
    // no pass can succeed on the state left by the one before.
    for (const int delay : {0, -1, -30})
    {
        TrailerLoading& countdown = Countdown(delay);
        EXPECT_EQ(label->GetText(), "0") << delay;
        EXPECT_TRUE(content.ActiveSelf()) << delay;
        EXPECT_FALSE(countdown.GetGameObject().ActiveSelf()) << delay;
        driver.RunFor(2.0); // and stays finished: no count below zero
        EXPECT_EQ(label->GetText(), "0") << delay;
    }
}

TEST(TrailerScene, CountsDownToTheTitleCardWhoseButtonOpensTheEnding)
{
    TestSupport::FrameDriver driver{0.05};
    Engine::SceneManager& scenes = driver.App().GetSceneManager();
    Zarnith::TrailerScene::Register(scenes);
    scenes.LoadSceneAsync(Zarnith::TrailerScene::kName);
    // Loading completes on the next frame, so the scene can't be looked up before it.
    driver.Frame();
    Engine::Scene* trailer = scenes.GetScene(Zarnith::TrailerScene::kName);
    ASSERT_NE(trailer, nullptr);
    Engine::GameObject* title = trailer->Find("TitleCard");
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->ActiveSelf());
    // The extra 0.1 s is two frames past the last tick.
    driver.RunFor(Zarnith::TrailerScene::kCountdownSeconds + 0.1);
    EXPECT_TRUE(title->ActiveSelf());
    EXPECT_FALSE(trailer->Find("Loading")->ActiveSelf());

    trailer->Find("Next")->GetComponent<Engine::Button>()->Click();
    driver.Frames(2);
    EXPECT_NE(scenes.GetScene("TrailerEnding"), nullptr);
    EXPECT_EQ(scenes.GetScene(Zarnith::TrailerScene::kName), nullptr);
}
