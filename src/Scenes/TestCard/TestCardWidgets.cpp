/*
 * Builds a canvas and fills it with sample widgets through one helper for each, all parented to
 * the canvas root and placed in fixed canvas units. Handlers are lambdas that keep references to
 * texts on the same object or a child of it, so they rely on those living as long as their button.
 * The card can run without anything outside it listening: clicks change a label, while the toggle
 * and links write to the log. Colours and counts come from the class constants.
 */
#include "Scenes/TestCard/TestCardWidgets.h"

#include <cmath>
#include <memory>
#include <string>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/GridLayoutGroup.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/Toggle.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Platform/Engine/UI/VerticalLayoutGroup.h"
#include "Scenes/TestCard/CanvasGroupPulse.h"

namespace Zarnith
{
using namespace Engine;

namespace
{
// Pins a rectangle by its bottom-left corner, in canvas units from the canvas's bottom-left.
RectTransform& PlaceAt(RectTransform& rect, float x, float y, float width, float height)
{
    // Anchors and pivot are all zero, so x and y are the distance to the rectangle's own corner
    // and not to its centre.
    rect.Place({0, 0}, {0, 0}, {0, 0}, {x, y}, {width, height});
    return rect;
}

// Fills the parent except for 20 units on the left and right. It is no raycast target, so a press
// on the words reaches the widget behind them.
Text& AddLabel(Scene& scene, RectTransform& parent, const std::string& content, float size, TextAlignment alignment)
{
    RectTransform& rect = UiFactory::CreateRect(scene, "Label", parent);
    rect.Stretch({20, 0}, {20, 0});
    Text& text = rect.GetGameObject().AddComponent<Text>();
    text.SetText(content);
    text.SetFontSize(size);
    text.SetAlignment(alignment);
    text.SetRaycastTarget(false);
    return text;
}

void AddClickCounter(Scene& scene, RectTransform& root)
{
    Button& button = UiFactory::CreateButton(scene, TestCardWidgets::kClickButtonName, root, {}, TestCardWidgets::kButtonColor);
    PlaceAt(button.GetGameObject().GetTransformAs<RectTransform>(), 40, 1480, 360, 100);
    Text& label = AddLabel(scene, button.GetGameObject().GetTransformAs<RectTransform>(), "Clicks: 0", 48,
                           TextAlignment::Center);
    // The count lives inside the closure, hence mutable, and is raised before formatting, so the
    // first click shows "Clicks: 1".
    button.OnClick.Add([&label, clicks = 0]() mutable { label.SetText(Debug::Format("Clicks: {0}", ++clicks)); });
}

void AddToggle(Scene& scene, RectTransform& root)
{
    UiImage& background = UiFactory::CreateImage(scene, "Toggle", root, {}, TestCardWidgets::kToggleColor);
    PlaceAt(background.GetRectTransform(), 430, 1480, 100, 100);
    UiImage& check = UiFactory::CreateImage(scene, "Check", background.GetRectTransform(), {60, 60},
                                            TestCardWidgets::kCheckColor);
    // The mark lies over the toggle's background; leaving it out of raycasts lets a press on it
    // reach the Toggle there.
    check.SetRaycastTarget(false);
    Toggle& toggle = background.GetGameObject().AddComponent<Toggle>();
    toggle.SetOverlay(&check);
    // The starting state is set silently and before the listener is added, so building the card
    // logs no change.
    toggle.SetIsOnWithoutNotify(true);
    toggle.OnValueChanged.Add([](bool on) { Debug::Log("TestCard: toggle {0}", on ? "on" : "off"); });
}

void AddFillBar(Scene& scene, RectTransform& root)
{
    UiImage& bar = UiFactory::CreateImage(scene, "FillBar", root, {}, TestCardWidgets::kBarColor);
    PlaceAt(bar.GetRectTransform(), 560, 1505, 480, 50);
    UiImage& fill = UiFactory::CreateImage(scene, "Fill", bar.GetRectTransform(), {}, TestCardWidgets::kFillColor);
    fill.GetRectTransform().Stretch();
    // The fill is stretched over the whole bar and then cut to its share: 0.6 of 480 units shows
    // 288.
    fill.SetFillAmount(TestCardWidgets::kFillAmount);
    fill.SetRaycastTarget(false);
}

void AddScrollList(Scene& scene, RectTransform& root)
{
    UiImage& view = UiFactory::CreateImage(scene, "ScrollList", root, {}, TestCardWidgets::kListColor);
    PlaceAt(view.GetRectTransform(), 30, 420, 180, 820);
    RectTransform& content = UiFactory::CreateRect(scene, "Content", view.GetRectTransform());
    // Anchored along the view's top edge with the pivot at the top, so the content takes the
    // view's width and grows downwards as its height is fitted.
    content.Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& column = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(8);
    column.SetPadding({6, 6, 6, 6});
    column.SetFitContentHeight(true);
    // Twenty items of 70 with 19 gaps of 8 and 12 of padding make 1564 units, more than the view's
    // 820, so there are 744 left to scroll.
    for (int i = 0; i < TestCardWidgets::kListItems; ++i)
    {
        const Color color = i % 2 == 0 ? TestCardWidgets::kEvenItemColor : TestCardWidgets::kOddItemColor;
        UiImage& item = UiFactory::CreateImage(scene, "Item", content, {0, 70}, color);
        AddLabel(scene, item.GetRectTransform(), Debug::Format("Item {0}", i + 1), 32, TextAlignment::Left);
    }
    view.GetGameObject().AddComponent<ScrollRect>().SetContent(&content);
}

void AddSwatches(Scene& scene, RectTransform& root)
{
    // The width fits the grid exactly: two cells of 75 and one gap of 20 make 170. Twelve swatches
    // fill six rows, 550 units high, within the 700 given.
    RectTransform& panel = PlaceAt(UiFactory::CreateRect(scene, "Swatches", root), 880, 500, 170, 700);
    auto& grid = panel.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({75, 75});
    grid.SetSpacing({20, 20});
    grid.SetColumnCount(2);
    for (int i = 0; i < TestCardWidgets::kSwatches; ++i)
        UiFactory::CreateImage(scene, "Swatch", panel, {}, TestCardWidgets::SwatchColor(i));
}

void AddLinkText(Scene& scene, RectTransform& root)
{
    RectTransform& rect = PlaceAt(UiFactory::CreateRect(scene, "LinkText", root), 40, 1310, 520, 150);
    Text& text = rect.GetGameObject().AddComponent<Text>();
    text.SetText("Read <color=#4FC3F7><link=\"guide\">the guide</link></color> or <color=#4FC3F7>"
                 "<link=\"credits\">the credits</link></color>");
    text.SetFontSize(40);
    // A press on the text asks which link lies under the pointer.
    Button& button = rect.GetGameObject().AddComponent<Button>();
    // A scale of 1 keeps the text at its size while pressed, unlike a button that shrinks.
    button.SetPressedScale(1.0f);
    button.OnClick.Add(
        [&text]
        {
            // LinkAt gives null when the pointer is on plain words, and such a press logs nothing.
            if (const std::string* link = text.LinkAt(Input::PointerPosition()))
                Debug::Log("TestCard: link {0}", *link);
        });
}

void AddFadingGroup(Scene& scene, RectTransform& root)
{
    UiImage& panel = UiFactory::CreateImage(scene, "FadingGroup", root, {}, TestCardWidgets::kFadingColor);
    PlaceAt(panel.GetRectTransform(), 600, 1330, 440, 110);
    AddLabel(scene, panel.GetRectTransform(), "Fading", 48, TextAlignment::Center);
    // The group goes on before the pulse, whose Awake looks for it and throws without one. Being
    // on the panel, it fades the label along with the background.
    panel.GetGameObject().AddComponent<CanvasGroup>();
    panel.GetGameObject().AddComponent<CanvasGroupPulse>();
}
} // namespace

Color TestCardWidgets::SwatchColor(int index)
{
    // Hues round the wheel, fully saturated.
    const float hue = 6.0f * static_cast<float>(index) / kSwatches;
    // The hue runs from 0 to below 6 and x is the channel that rises or falls within each sixth.
    // Index 1 gives hue 0.5 and x 0.5, so {1, 0.5, 0}, an orange; index 3 gives hue 1.5 and x 0.5,
    // so {0.5, 1, 0}.
    const float x = 1.0f - std::fabs(Mathf::Repeat(hue, 2.0f) - 1.0f);
    switch (static_cast<int>(hue))
    {
    case 0: return {1, x, 0};
    case 1: return {x, 1, 0};
    case 2: return {0, 1, x};
    case 3: return {0, x, 1};
    case 4: return {x, 0, 1};
    // Takes the last sixth: index 11 has hue 5.5 and gives {1, 0, 0.5}. An index of 12 would land
    // here too, with x 0, and repeat the red of index 0.
    default: return {1, 0, x};
    }
}

Canvas& TestCardWidgets::Build(Scene& scene)
{
    Canvas& canvas = UiFactory::CreateCanvas(scene, "Widgets");
    RectTransform& root = canvas.Root();
    AddClickCounter(scene, root);
    AddToggle(scene, root);
    AddFillBar(scene, root);
    AddScrollList(scene, root);
    AddSwatches(scene, root);
    AddLinkText(scene, root);
    AddFadingGroup(scene, root);
    return canvas;
}
} // namespace Zarnith
