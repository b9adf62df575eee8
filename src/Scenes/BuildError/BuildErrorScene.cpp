/*
 * Builds a full-screen error page around one message and ends the game from its only button.
 * Register leaves a builder with the scene manager, and that builder passes the message on to
 * Build. Build then makes the background, the panel and the panel's contents in drawing order, and
 * keeps no state of its own.
 */
#include "Scenes/BuildError/BuildErrorScene.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Scenes/Common/ScreenLook.h"

namespace Zarnith
{
void BuildErrorScene::Register(Engine::SceneManager& scenes, const std::string& message)
{
    // The message is captured by value, because the builder runs when the scene is loaded, when
    // the caller's string may be gone.
    scenes.Register(kName, [message](Engine::Scene& scene) { Build(scene, message); });
}

void BuildErrorScene::Build(Engine::Scene& scene, const std::string& message)
{
    Engine::Canvas& canvas = Engine::UiFactory::CreateCanvas(scene, "BuildErrorCanvas", 0);
    Engine::RectTransform& root = canvas.Root();
    Engine::UiFactory::CreateImage(scene, "Background", root, {}, ScreenLook::kBackground).GetRectTransform().Stretch();

    Engine::UiImage& panel = ScreenLook::AddRoundedImage(scene, root, "Panel", {960, 1300}, ScreenLook::kPanel);
    ScreenLook::PlaceAt(panel.GetRectTransform(), 540, 1000, 960, 1300);
    Engine::RectTransform& panelRect = panel.GetRectTransform();
    Engine::UiFactory::CreateImage(scene, "Accent", panelRect, {840, 8}, ScreenLook::kGold)
        .GetRectTransform()
        .Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -30}, {840, 8});

    Engine::RectTransform& titleRect = Engine::UiFactory::CreateRect(scene, "Title", panelRect);
    // The anchors span the panel's top edge, so the width is relative to it: 960 - 120 = 840, as
    // wide as the accent. The title runs from 60 to 220 below the top.
    titleRect.Place({0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {-120, 160});
    ScreenLook::AddText(scene, titleRect, "TitleText", "The game cannot start", 72, ScreenLook::kText).SetBold(true);

    Engine::RectTransform& messageRect = Engine::UiFactory::CreateRect(scene, "Message", panelRect);
    // Insets, left and bottom first, then right and top. The button reaches 80 + 160 = 240 above
    // the foot, so 300 leaves 60 free above it, and 240 at the top clears the title by 20.
    messageRect.Stretch({60, 300}, {60, 240});
    Engine::Text& text = ScreenLook::AddText(scene, messageRect, "MessageText", message, 44, ScreenLook::kDimText);
    text.SetWrap(true);

    Engine::RectTransform& buttonRect = Engine::UiFactory::CreateRect(scene, "ExitButton", panelRect);
    buttonRect.Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 80}, {ScreenLook::kMinTouch * 4, 160});
    Engine::Button& exit = ScreenLook::AddButton(scene, buttonRect, "Exit", "Exit", {ScreenLook::kMinTouch * 4, 160},
                                                 ScreenLook::kAccent);
    exit.OnClick.Add([] { Engine::Application::Current().Quit(kExitCode); });
}
} // namespace Zarnith
