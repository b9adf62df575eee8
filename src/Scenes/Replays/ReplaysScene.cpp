/*
 * Builds the screen of kept runs in code: a canvas of row buttons, paging, Watch and Delete, and a
 * popup that asks before a delete. The widgets are made first and their pointers gathered in one
 * views struct, which goes to the screen component; presses then pass through small lambdas into
 * that component, which does the work. An installer on the scene's context queues the component's
 * Initialize, so its library and theatre come from the container. The lambdas and the installer
 * hold references to components made here and rely on those staying alive.
 */
#include "Scenes/Replays/ReplaysScene.h"

#include <memory>
#include <string>

#include "Flow/OverlayScreen.h"
#include "Flow/Popup.h"
#include "Flow/ReplaysScreen.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Injection/Installer.h"
#include "Platform/Engine/Injection/SceneContext.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/DefaultButton.h"
#include "Platform/Engine/UI/FocusScope.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Replays/IReplayTheatre.h"
#include "Replays/ReplayLibrary.h"
#include "Scenes/Common/MenuLayout.h"
#include "Scenes/Common/PopupLayout.h"
#include "Scenes/Common/ScreenEffectsInstaller.h"
#include "Scenes/Common/ScreenLook.h"

namespace Zarnith
{
namespace
{
using namespace Engine;

// Asked before a file goes: Return and Escape keep it.
Popup& AddDeleteQuestion(Scene& scene, ReplaysScreen& screen)
{
    // The question sorts at 850 + 50 = 900, over the screen's own canvas at 850.
    PopupLayout::Parts parts =
        PopupLayout::Build(scene, "DeleteQuestion", {920, 620}, ReplaysScene::kSortingOrder + 50);
    Popup& popup = parts.root->AddComponent<Popup>();
    PopupLayout::Attach(popup, parts);
    popup.SetLabels(*parts.title, *parts.message);
    popup.BackButtonPressed.Add([&popup] { (void)popup.Cancel(); });
    PopupLayout::AddButton(parts, "ConfirmDelete", "Delete", false)
        .OnClick.Add(
            [&popup, &screen]
            {
                // The delete goes first. Cancel then serves just to dismiss the popup, so whatever
                // Cancel does must never undo a delete already confirmed.
                screen.ConfirmDelete();
                (void)popup.Cancel();
            });
    PopupLayout::AddButton(parts, "Cancel", "Keep it", true).OnClick.Add([&popup] { (void)popup.Cancel(); });
    return popup;
}

// Binds nothing itself; it exists to hand the container's objects to a screen that was built
// before the container was filled.
class ReplaysInstaller final : public IInstaller
{
public:
    explicit ReplaysInstaller(ReplaysScreen& screen) : m_screen(screen) {}
    void InstallBindings(Container& container) override
    {
        // The lambda captures the screen's address and not this installer, so it does not depend
        // on the installer when it runs. The library is required, while the theatre is asked for
        // with TryResolve, so Initialize has to accept a scene without one.
        container.QueueForInject(
            [screen = &m_screen](Container& c)
            { screen->Initialize(c.Resolve<ReplayLibrary>(), c.TryResolve<IReplayTheatre>()); });
    }

private:
    ReplaysScreen& m_screen;
};
} // namespace

void ReplaysScene::Register(SceneManager& scenes)
{
    scenes.Register(kName, [](Scene& scene) { Build(scene); });
}

void ReplaysScene::Build(Scene& scene)
{
    Canvas& canvas = UiFactory::CreateCanvas(scene, "ReplaysCanvas", kSortingOrder);
    canvas.GetGameObject().AddComponent<FocusScope>();
    RectTransform& root = canvas.Root();
    UiFactory::CreateImage(scene, "Background", root, {}, ScreenLook::kBackground)
        .GetRectTransform()
        .Stretch();
    Button& back = MenuLayout::AddHeader(scene, root, "Replays");
    auto& overlay = canvas.GetGameObject().AddComponent<OverlayScreen>();
    auto& screen = canvas.GetGameObject().AddComponent<ReplaysScreen>();
    back.OnClick.Add([&overlay] { overlay.Close(); });

    ReplaysScreen::Views views;
    for (int row = 0; row < ReplaysScreen::kRows; ++row)
    {
        // Row centres step down by 190 for a height of 170, which leaves gaps of 20: row 0 sits at
        // 1590, row 1 at 1400, row 2 at 1210.
        const float y = 1590.0f - 190.0f * static_cast<float>(row);
        const auto index = static_cast<std::size_t>(row);
        // Named by their place ("Row1" is the top row) for scenarios to press.
        Button& button = ScreenLook::AddButton(scene, root, "Row" + std::to_string(row + 1), "", {1000, 170},
                                               ScreenLook::kPanel);
        RectTransform& rect =
            ScreenLook::PlaceAt(button.GetGameObject().GetTransformAs<RectTransform>(), 540, y, 1000, 170);
        // The bar that marks a chosen row starts hidden; the screen receives its object to switch
        // it on. It takes no raycasts, so a press on it still belongs to the row's button.
        UiImage& mark = UiFactory::CreateImage(scene, "Chosen", rect, {14, 130}, ScreenLook::kAccent);
        ScreenLook::PlaceAt(mark.GetRectTransform(), 24, 85, 14, 130);
        mark.SetRaycastTarget(false);
        mark.GetGameObject().SetActive(false);
        views.marks[index] = &mark.GetGameObject();
        views.names[index] =
            &MenuLayout::AddPlainText(scene, rect, "Name", {510, 110}, 920, 48, ScreenLook::kText);
        views.details[index] =
            &MenuLayout::AddPlainText(scene, rect, "Detail", {510, 45}, 920, 34, ScreenLook::kDimText);
        // The row is captured by value because the loop variable changes and is gone by the time
        // of a press. It is the place on the page, 0 for the top, not an index into the whole
        // library.
        button.OnClick.Add([&screen, row] { screen.PressRow(row); });
    }
    MenuLayout::AddAction(scene, root, "PreviousPage", "Previous", {200, 400}, 320, ScreenLook::kButton)
        .OnClick.Add([&screen] { screen.PreviousPage(); });
    views.page = &MenuLayout::AddPlainText(scene, root, "Page", {540, 400}, 300, 40, ScreenLook::kDimText);
    MenuLayout::AddAction(scene, root, "NextPage", "Next", {880, 400}, 320, ScreenLook::kButton)
        .OnClick.Add([&screen] { screen.NextPage(); });
    // Watch answers Return and Space; Delete asks first.
    Button& watch =
        MenuLayout::AddAction(scene, root, "Watch", "Watch", {295, 230}, 470, ScreenLook::kAccent);
    watch.GetGameObject().AddComponent<DefaultButton>();
    watch.OnClick.Add([&screen] { screen.Watch(); });
    MenuLayout::AddAction(scene, root, "Delete", "Delete", {785, 230}, 470, ScreenLook::kButton)
        .OnClick.Add([&screen] { screen.Delete(); });
    views.status =
        &MenuLayout::AddPlainText(scene, root, "Status", {540, 90}, 1040, 36, ScreenLook::kDimText);
    views.deleteQuestion = &AddDeleteQuestion(scene, screen);
    // Handed over once the row, page, status and question pointers are all filled, and before the
    // installer that will initialise the screen is added.
    screen.SetViews(views);

    auto& context = scene.CreateObject("ReplaysContext").AddComponent<SceneContext>();
    context.AddInstaller(std::make_unique<ReplaysInstaller>(screen));
    context.AddInstaller(std::make_unique<ScreenEffectsInstaller>(scene));
}
} // namespace Zarnith
