/*
 * Assembles a dialog's object tree in code and hands back plain pointers to its parts. Build
 * creates the children in drawing order, from the dim layer through the panel to the input
 * blocker, and leaves the root hidden. AddButton then appends to the row and spreads the whole row
 * again, while Attach connects the popup component to the panel and the blocker. The Parts value
 * carries the state between these calls, so the one Build returned must be passed on.
 */
#include "Scenes/Common/PopupLayout.h"

#include "Flow/PopupBase.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/DefaultButton.h"
#include "Platform/Engine/UI/DimLayer.h"
#include "Platform/Engine/UI/FocusScope.h"
#include "Platform/Engine/UI/InputBlocker.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Scenes/Common/ScreenLook.h"

namespace Zarnith
{
namespace
{
// Inset of the panel's contents. Build and SpreadButtons both take it twice off the panel's width,
// so the button row and the buttons in it agree.
constexpr float kMargin = 60.0f;
constexpr float kButtonGap = 40.0f;
} // namespace

PopupLayout::Parts PopupLayout::Build(Engine::Scene& scene, std::string name, Engine::Vector2 panelSize,
                                      int sortingOrder)
{
    Parts parts;
    parts.scene = &scene;
    Engine::Canvas& canvas = Engine::UiFactory::CreateCanvas(scene, std::move(name), sortingOrder);
    parts.root = &canvas.GetGameObject();
    // Keys move only between this dialog's buttons while it is up.
    parts.root->AddComponent<Engine::FocusScope>();
    Engine::RectTransform& root = canvas.Root();

    Engine::RectTransform& dimRect = Engine::UiFactory::CreateRect(scene, "Dim", root);
    dimRect.Stretch();
    Engine::DimLayer& dim = dimRect.GetGameObject().AddComponent<Engine::DimLayer>();
    dim.SetColor(ScreenLook::kDim.WithAlpha(0.72f));
    // A screen standing still under the dialog (a paused field) is then one copy a frame.
    canvas.SetKeepsWhatLiesUnder(dim);

    Engine::UiImage& panel = ScreenLook::AddRoundedImage(scene, root, "Panel", panelSize, ScreenLook::kPanel);
    // The dim layer is created first so that it lies under the panel, yet it needs the panel as
    // its cover, so this call waits until the panel exists.
    dim.SetCover(&panel, ScreenLook::kCornerRadius);
    panel.GetRectTransform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, panelSize);
    parts.panel = &panel.GetRectTransform();
    Engine::RectTransform& accent = Engine::UiFactory::CreateImage(scene, "Accent", *parts.panel,
                                                                   {panelSize.x - 2 * kMargin, 8}, ScreenLook::kAccent)
                                        .GetRectTransform();
    // Hangs 30 below the panel's top and is 8 high, which keeps it clear of the title starting at
    // 60.
    accent.Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -kMargin * 0.5f}, {panelSize.x - 2 * kMargin, 8});

    Engine::RectTransform& titleRect = Engine::UiFactory::CreateRect(scene, "Title", *parts.panel);
    // Anchored to both sides, so the negative width is an inset: a panel 920 wide gives a title
    // 800 wide, from 60 to 200 below the top.
    titleRect.Place({0, 1}, {1, 1}, {0.5f, 1}, {0, -kMargin}, {-2 * kMargin, 140});
    parts.title = &ScreenLook::AddText(scene, titleRect, "TitleText", "", 76, ScreenLook::kText);
    parts.title->SetBold(true);

    Engine::RectTransform& messageRect = Engine::UiFactory::CreateRect(scene, "Message", *parts.panel);
    // The insets clear the neighbours. The lower one is 270, 60 above the button row's top at 210;
    // the upper one is 220, 20 below the title. A panel 860 high leaves 370 for the message.
    messageRect.Stretch({kMargin, kMargin * 2 + kButtonHeight}, {kMargin, kMargin + 160});
    parts.message = &ScreenLook::AddText(scene, messageRect, "MessageText", "", 46, ScreenLook::kDimText);
    parts.message->SetWrap(true);

    parts.buttonRow = &Engine::UiFactory::CreateRect(scene, "Buttons", *parts.panel);
    parts.buttonRow->Place({0, 0}, {1, 0}, {0.5f, 0}, {0, kMargin}, {-2 * kMargin, kButtonHeight});

    // Over everything, this canvas's own buttons included, while the dialog animates. On from
    // the start, so the first show blocks too; the hidden dialog's object keeps it quiet.
    Engine::GameObject& blocker = scene.CreateObject("InputBlocker", &root);
    blocker.AddComponent<Engine::InputBlocker>();
    parts.inputBlocker = &blocker;

    // Buttons added after this join an inactive tree, so component lookups among them must include
    // inactive objects.
    parts.root->SetActive(false);
    return parts;
}

Engine::Button& PopupLayout::AddButton(Parts& parts, std::string name, std::string_view label, bool accent)
{
    // This width is provisional; SpreadButtons below replaces it, and the rounded sprite with it,
    // once the new button is in the list.
    Engine::Button& button = ScreenLook::AddButton(*parts.scene, *parts.buttonRow, std::move(name), label,
                                                   {ScreenLook::kMinTouch * 2, kButtonHeight},
                                                   accent ? ScreenLook::kAccent : ScreenLook::kButton);
    // The accent button is the dialog's answer to Return and Space.
    if (accent)
        button.GetGameObject().AddComponent<Engine::DefaultButton>();
    parts.buttons.push_back(&button);
    SpreadButtons(parts);
    return button;
}

// Shares the row among all the buttons in the list, shown or not, so a button that should give up
// its place must leave the list first. With an empty list the loop places nothing and the width
// goes unused.
void PopupLayout::SpreadButtons(Parts& parts)
{
    // The panel's anchors meet in one point, so its size delta is its full width.
    const float rowWidth = parts.panel->SizeDelta().x - 2 * kMargin;
    const auto count = static_cast<float>(parts.buttons.size());
    // Two buttons on a panel 920 wide: the row is 800, each button (800 - 40) / 2 = 380, at x = 0
    // and 420.
    const float width = (rowWidth - kButtonGap * (count - 1)) / count;
    for (std::size_t i = 0; i < parts.buttons.size(); ++i)
    {
        auto& rect = parts.buttons[i]->GetGameObject().GetTransformAs<Engine::RectTransform>();
        rect.Place({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {static_cast<float>(i) * (width + kButtonGap), 0},
                   {width, kButtonHeight});
        // Round corners at the button's new size.
        parts.buttons[i]->GetGameObject().GetComponent<Engine::UiImage>()->SetSprite(
            ScreenLook::RoundedSprite({width, kButtonHeight}, ScreenLook::kCornerRadius));
    }
}

// The target is the panel and not the root, so the show animation scales the dialog's face while
// the dim layer still fills the screen.
void PopupLayout::Attach(Moltrask::PopupBase& popup, const Parts& parts)
{
    popup.SetTarget(*parts.panel);
    popup.SetInputBlocker(parts.inputBlocker);
}
} // namespace Zarnith
