#include <gtest/gtest.h>

#include "Effects/CameraSetter.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Support/FrameDriver.h"

using namespace Engine;

// A long-lived canvas pinned to a screen's camera follows the camera of each screen loaded after,
// and lets go of one whose scene has been unloaded.
TEST(CameraSetter, TheCanvasFollowsTheMainCameraOfEachLoadedScreen)
{
    TestSupport::FrameDriver driver;
    SceneManager& scenes = driver.App().GetSceneManager();
    const auto screen = [](Rect viewport) {
        return [viewport](Scene& scene) {
            scene.CreateObject("Main Camera").AddComponent<Camera>().SetViewportRect(viewport);
        };
    };
    scenes.Register("Left", screen({0.0f, 0.0f, 0.5f, 1.0f}));
    scenes.Register("Right", screen({0.5f, 0.0f, 0.5f, 1.0f}));
    Canvas& canvas = UiFactory::CreateCanvas(scenes.CreateScene("Game"), "Dialogs");
    canvas.GetGameObject().AddComponent<Zarnith::CameraSetter>();
    const float width = static_cast<float>(driver.App().ScreenWidth());

    scenes.LoadSceneAsync("Left");
    driver.Frames(2);
    canvas.SetCamera(scenes.GetScene("Left")->FindComponent<Camera>(true));
    EXPECT_EQ(canvas.ViewportPixels().x, 0.0f);
    EXPECT_EQ(canvas.ViewportPixels().width, width * 0.5f);

    scenes.UnloadSceneAsync("Left");
    scenes.LoadSceneAsync("Right");
    driver.Frames(2);
    EXPECT_EQ(canvas.ViewportPixels().x, width * 0.5f);

    scenes.UnloadSceneAsync("Right");
    driver.Frames(2);
    EXPECT_EQ(canvas.ViewportPixels().width, width); // no camera left: the whole window
}
