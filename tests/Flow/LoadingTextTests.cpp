/*
 * Runs a "Loading" label through 1.5 s of 0.1 s frames with game time stopped and collects the
 * texts it shows, dots growing from none to three and starting over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Flow/LoadingText.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Support/FrameDriver.h"

TEST(LoadingTextTests, OneMoreDotEveryPointThreeSecondsEvenWhileTheGameIsPaused)
{
    TestSupport::FrameDriver driver(0.1);
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Menu");
    Engine::Canvas& canvas = Engine::UiFactory::CreateCanvas(scene, "Canvas");
    Engine::Text& text = Engine::UiFactory::CreateRect(scene, "Label", canvas.Root()).GetGameObject().AddComponent<Engine::Text>();
    text.SetText("Loading");
    text.GetGameObject().AddComponent<Zarnith::LoadingText>().SetText(text);
    // With a scale of 0, dots that counted scaled time would never move.
    Engine::Time::SetTimeScale(0.0f);
    std::vector<std::string> seen;
    for (int i = 0; i < 15; ++i)
    {
        driver.Frame();
        // A text stays for about three frames, so changes alone are kept: the starting text and
        // five changes, at 0.3 s intervals up to 1.5 s.
        if (seen.empty() || seen.back() != text.GetText())
            seen.push_back(text.GetText());
    }
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading", "Loading."}));
    driver.App().GetSceneManager().UnloadAllNow();
}
