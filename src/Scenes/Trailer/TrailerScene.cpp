/*
 * Builds two scenes from full-screen cards on a menu canvas. The first holds a title card and a
 * countdown card laid over each other: the title starts hidden and is handed to the countdown
 * component, and its button calls the loader that sits on the same card. The second scene is a
 * single closing card with no button. Both share AddTitle for the mark, name and line, and add
 * their own element in the space below.
 */
#include "Scenes/Trailer/TrailerScene.h"

#include "Effects/TrailerLoading.h"
#include "Effects/TrailerSceneLoader.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Scenes/Common/MenuLayout.h"
#include "Scenes/Common/ScreenLook.h"

namespace Zarnith
{
namespace
{
using Engine::RectTransform;

// Zero insets make each card cover the whole root, so cards on one canvas overlap and their active
// state decides which is seen.
RectTransform& AddCard(Engine::Scene& scene, RectTransform& root, const char* name)
{
    RectTransform& card = Engine::UiFactory::CreateRect(scene, name, root);
    card.Stretch({0, 0}, {0, 0});
    return card;
}

// The game's mark with its name and a line under it, filling the middle of the screen.
void AddTitle(Engine::Scene& scene, RectTransform& card, std::string_view line)
{
    Engine::UiImage& mark = Engine::UiFactory::CreateImage(scene, "Mark", card, {}, Engine::Color::White());
    mark.SetSprite(ScreenLook::EyeMark());
    // The mark is only a picture, so it takes no presses.
    mark.SetRaycastTarget(false);
    ScreenLook::PlaceAt(mark.GetRectTransform(), 540, 1200, 760, 760);
    ScreenLook::AddText(scene, ScreenLook::PlaceAt(Engine::UiFactory::CreateRect(scene, "Name", card), 540, 680, 1000, 180),
                        "NameText", "Zarnith", 150, ScreenLook::kText)
        .SetBold(true);
    ScreenLook::AddText(scene, ScreenLook::PlaceAt(Engine::UiFactory::CreateRect(scene, "Line", card), 540, 500, 1000, 100),
                        "LineText", line, 56, ScreenLook::kDimText);
}
} // namespace

void TrailerScene::Register(Engine::SceneManager& scenes)
{
    scenes.Register(kName, [](Engine::Scene& scene) { Build(scene); });
    // The name is the loader's own constant, so the registration and the loader share one
    // spelling.
    scenes.Register(Moltrask::Zarnith::TrailerSceneLoader::kEndingScene, [](Engine::Scene& scene) { BuildEnding(scene); });
}

void TrailerScene::Build(Engine::Scene& scene)
{
    RectTransform& root = MenuLayout::CreateScreen(scene, "TrailerCanvas").Root();

    RectTransform& title = AddCard(scene, root, "TitleCard");
    AddTitle(scene, title, "One tap, on the beat.");
    Engine::Button& next = ScreenLook::AddButton(scene, title, "Next", "Next", {480, 150}, ScreenLook::kAccent);
    ScreenLook::PlaceAt(next.GetGameObject().GetTransformAs<RectTransform>(), 540, 260, 480, 150);
    auto& loader = title.GetGameObject().AddComponent<Moltrask::Zarnith::TrailerSceneLoader>();
    // The loader belongs to the card that is the button's parent, so the captured reference stays
    // good while the button exists.
    next.OnClick.Add([&loader] { loader.Load(); });
    // Hidden only after it is complete, and before the countdown gets hold of it.
    title.GetGameObject().SetActive(false);

    RectTransform& loading = AddCard(scene, root, "Loading");
    ScreenLook::AddText(scene, ScreenLook::PlaceAt(Engine::UiFactory::CreateRect(scene, "Caption", loading), 540, 1160, 1000, 120),
                        "CaptionText", "Starting in", 64, ScreenLook::kDimText);
    Engine::Text& count = ScreenLook::AddText(
        scene, ScreenLook::PlaceAt(Engine::UiFactory::CreateRect(scene, "Count", loading), 540, 900, 600, 400), "CountText", "",
        320, ScreenLook::kGold);
    count.SetBold(true);
    // Switched off while the countdown is added and set up, so that its delay, number label and
    // title card are all in place before its object becomes active.
    loading.GetGameObject().SetActive(false);
    auto& countdown = loading.GetGameObject().AddComponent<Moltrask::Zarnith::TrailerLoading>();
    countdown.SetDelay(kCountdownSeconds);
    countdown.SetLoadingLabel(count);
    countdown.SetScene(title.GetGameObject());
    // The last step, as this sets the countdown going; a setter moved below it would come after
    // activation.
    loading.GetGameObject().SetActive(true);
}

void TrailerScene::BuildEnding(Engine::Scene& scene)
{
    RectTransform& root = MenuLayout::CreateScreen(scene, "TrailerEndingCanvas").Root();
    RectTransform& card = AddCard(scene, root, "EndCard");
    AddTitle(scene, card, "Keep the right side open.");
    ScreenLook::AddText(scene, ScreenLook::PlaceAt(Engine::UiFactory::CreateRect(scene, "Soon", card), 540, 300, 1000, 120),
                        "SoonText", "Play it now", 72, ScreenLook::kGold);
}
} // namespace Zarnith
