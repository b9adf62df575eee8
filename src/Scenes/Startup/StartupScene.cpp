/*
 * Builds the startup cover: a background, a logo with title and tagline, and a loading text. Two
 * canvas groups split the fading, one over the whole canvas and one over the logo alone, and both
 * go to StartupScreen, which is added last, once everything it covers exists.
 */
#include "Scenes/Startup/StartupScene.h"

#include "Flow/LoadingText.h"
#include "Flow/StartupScreen.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/FocusScope.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Scenes/Common/ScreenLook.h"

namespace Zarnith
{
namespace
{
// Over every screen, the first one included, until it has faded out.
constexpr int kSortingOrder = 1000;

} // namespace

void StartupScene::Register(Engine::SceneManager& scenes)
{
    // The name comes from StartupScreen, not from this class, so whoever loads the scene must use
    // that constant.
    scenes.Register(StartupScreen::kSceneName, [](Engine::Scene& scene) { Build(scene); });
}

void StartupScene::Build(Engine::Scene& scene)
{
    Engine::Canvas& canvas = Engine::UiFactory::CreateCanvas(scene, "StartupCanvas", kSortingOrder);
    Engine::RectTransform& root = canvas.Root();
    // Sits on the canvas object, so its alpha applies to everything on the screen, the logo
    // included.
    auto& screenGroup = canvas.GetGameObject().AddComponent<Engine::CanvasGroup>();
    // The logo covers the first screen: its buttons are not reached by keys either.
    canvas.GetGameObject().AddComponent<Engine::FocusScope>();
    Engine::UiFactory::CreateImage(scene, "Background", root, {}, ScreenLook::kBackground).GetRectTransform().Stretch();

    Engine::RectTransform& logo = Engine::UiFactory::CreateRect(scene, "Logo", root);
    logo.Stretch();
    auto& logoGroup = logo.GetGameObject().AddComponent<Engine::CanvasGroup>();
    // The logo starts invisible while the background already covers the screen; it stays so until
    // the group's alpha is raised.
    logoGroup.SetAlpha(0.0f);
    Engine::UiImage& mark = Engine::UiFactory::CreateImage(scene, "Mark", logo, {760, 760}, Engine::Color::White());
    mark.SetSprite(ScreenLook::EyeMark());
    mark.SetRaycastTarget(false);
    ScreenLook::PlaceAt(mark.GetRectTransform(), 540, 1120, 760, 760);
    Engine::RectTransform& titleRect = ScreenLook::PlaceAt(Engine::UiFactory::CreateRect(scene, "Title", logo), 540, 600, 1000, 200);
    ScreenLook::AddText(scene, titleRect, "TitleText", "ZARNITH", 150, ScreenLook::kText).SetBold(true);
    Engine::RectTransform& lineRect = ScreenLook::PlaceAt(Engine::UiFactory::CreateRect(scene, "Tagline", logo), 540, 440, 1000, 90);
    ScreenLook::AddText(scene, lineRect, "TaglineText", "one tap, one quarter turn", 48, ScreenLook::kDimText);

    // A child of the root and not of the logo, so it is visible while the logo's group is still at
    // zero, yet fades with the whole screen.
    Engine::RectTransform& loadingRect =
        ScreenLook::PlaceAt(Engine::UiFactory::CreateRect(scene, "Loading", root), 540, 260, 230, 80);
    Engine::Text& loading = ScreenLook::AddText(scene, loadingRect, "LoadingText", LoadingText::kFrames[0], 44,
                                                ScreenLook::kDimText);
    // Left alignment keeps the start of the text in place when LoadingText shows frames of
    // different lengths; centred text would shift sideways.
    loading.SetAlignment(Engine::TextAlignment::Left);
    loadingRect.GetGameObject().AddComponent<LoadingText>().SetText(loading);

    auto& screen = canvas.GetGameObject().AddComponent<StartupScreen>();
    // The order matters: the whole screen's group first, then the logo's. Both have the same type,
    // so the compiler would not notice a swap.
    screen.SetGroups(screenGroup, logoGroup);
}
} // namespace Zarnith
