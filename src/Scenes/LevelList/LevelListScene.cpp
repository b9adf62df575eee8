/*
 * Builds the two list screens from one layout, with the source choosing the title and the buttons
 * above the rows. The overlay and the controller are components of the canvas object, and the
 * buttons' handlers keep references to them. While the widgets are made, the ones whose text
 * changes are collected in a Views struct, which goes to the controller once it is complete. The
 * scene context comes last and queues the controller's services through its installer.
 */
#include "Scenes/LevelList/LevelListScene.h"

#include <memory>
#include <string>

#include "Flow/OverlayScreen.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/SceneContext.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/FocusScope.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Scenes/Common/MenuLayout.h"
#include "Scenes/Common/ScreenEffectsInstaller.h"
#include "Scenes/Common/ScreenLook.h"
#include "Scenes/LevelList/LevelListInstaller.h"

namespace Zarnith
{
namespace
{
using namespace Engine;
using Source = LevelListController::Source;

} // namespace

void LevelListScene::Register(SceneManager& scenes)
{
    // Both names lead to the same Build, so a change to the layout shows on both screens.
    scenes.Register(kMine, [](Scene& scene) { Build(scene, Source::Mine); });
    scenes.Register(kShared, [](Scene& scene) { Build(scene, Source::Shared); });
}

void LevelListScene::Build(Scene& scene, Source source)
{
    Canvas& canvas = UiFactory::CreateCanvas(scene, "LevelListCanvas", kSortingOrder);
    canvas.GetGameObject().AddComponent<FocusScope>();
    RectTransform& root = canvas.Root();
    UiFactory::CreateImage(scene, "Background", root, {}, ScreenLook::kBackground).GetRectTransform().Stretch();
    Button& back = MenuLayout::AddHeader(scene, root, source == Source::Mine ? "My levels" : "Browse");
    auto& overlay = canvas.GetGameObject().AddComponent<OverlayScreen>();
    auto& controller = canvas.GetGameObject().AddComponent<LevelListController>(source);
    back.OnClick.Add([&overlay] { overlay.Close(); });

    LevelListController::Views views;
    views.overlay = &overlay;
    // The two variants share the strip left of the Mode button, which starts at x 600: Browse
    // covers 50 to 530, while New and Top cover 40 to 300 and 320 to 580.
    if (source == Source::Mine)
        // Browse takes this screen's place, so that a level played from it leaves no list over the run.
        MenuLayout::AddAction(scene, root, "Browse", "Browse", {290, 1640}, 480, ScreenLook::kAccent)
            .OnClick.Add(
                [&overlay]
                {
                    overlay.Close();
                    OverlayScreen::Open(LevelListScene::kShared);
                });
    else
    {
        MenuLayout::AddAction(scene, root, "Newest", "New", {170, 1640}, 260, ScreenLook::kButton)
            .OnClick.Add([&controller] { controller.Newest(); });
        MenuLayout::AddAction(scene, root, "MostPlayed", "Top", {450, 1640}, 260, ScreenLook::kButton)
            .OnClick.Add([&controller] { controller.MostPlayed(); });
    }
    // Its own label stays empty because the controller writes the mode into the plain text laid
    // over it; x 200 there is the middle of the 400 wide button.
    Button& mode = MenuLayout::AddAction(scene, root, "Mode", "", {800, 1640}, 400, ScreenLook::kButton);
    // Names and labels are shown as they are: the names come from other players.
    views.mode = &MenuLayout::AddPlainText(scene, mode.GetGameObject().GetTransformAs<RectTransform>(),
                                           "ModeLabel", {200, 65}, 380, 54, ScreenLook::kText);
    mode.OnClick.Add([&controller] { controller.ToggleMode(); });

    for (int row = 0; row < LevelListController::kRows; ++row)
    {
        // Y grows upwards, so row 0 is at 1440 and row 1 at 1250; the step of 190 leaves 20
        // between rows 170 high. A larger kRows moves the last row towards the page buttons at
        // 250.
        const float y = 1440.0f - 190.0f * static_cast<float>(row);
        // Named by their place ("Row1" is the top row) for scenarios to press.
        Button& button = ScreenLook::AddButton(scene, root, "Row" + std::to_string(row + 1), "", {1000, 170}, ScreenLook::kPanel);
        RectTransform& rect = ScreenLook::PlaceAt(button.GetGameObject().GetTransformAs<RectTransform>(), 540, y, 1000, 170);
        // The same index is used for the name, the detail and PressRow, so a press acts on the
        // level whose texts stand in that row.
        views.names[static_cast<std::size_t>(row)] =
            &MenuLayout::AddPlainText(scene, rect, "Name", {500, 110}, 940, 52, ScreenLook::kText);
        views.details[static_cast<std::size_t>(row)] =
            &MenuLayout::AddPlainText(scene, rect, "Detail", {500, 45}, 940, 34, ScreenLook::kDimText);
        // The row is captured by value, since the loop variable is gone by the time of a press.
        button.OnClick.Add([&controller, row] { controller.PressRow(row); });
    }
    MenuLayout::AddAction(scene, root, "PreviousPage", "Previous", {200, 250}, 320, ScreenLook::kButton)
        .OnClick.Add([&controller] { controller.PreviousPage(); });
    views.page = &MenuLayout::AddPlainText(scene, root, "Page", {540, 250}, 300, 40, ScreenLook::kDimText);
    MenuLayout::AddAction(scene, root, "NextPage", "Next", {880, 250}, 320, ScreenLook::kButton)
        .OnClick.Add([&controller] { controller.NextPage(); });
    views.status =
        &MenuLayout::AddPlainText(scene, root, "Status", {540, 110}, 1040, 36, ScreenLook::kDimText);
    // Called only after the last widget is made, as the struct is local and pointers filled in
    // later would not be in what is handed over here.
    controller.SetViews(views);

    auto& context = scene.CreateObject("LevelListContext").AddComponent<SceneContext>();
    context.AddInstaller(std::make_unique<LevelListInstaller>(controller));
    context.AddInstaller(std::make_unique<ScreenEffectsInstaller>(scene));
}
} // namespace Zarnith
