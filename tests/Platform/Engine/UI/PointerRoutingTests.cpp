/*
 * Sends presses and keys into a scene of overlapping controls and checks which one reacts. Pointer
 * tests stack graphics on the canvas centre and tap there, so that sibling order, canvas sorting,
 * blockers and canvas groups decide who gets the press. Most buttons carry a click counter that
 * keeps running through a test, so later expectations include the earlier clicks. Where the look
 * of a pressed or disabled button matters, a frame runs before its scale or tint is read.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/DefaultButton.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Platform/Engine/UI/InputBlocker.h"
#include "Platform/Engine/UI/Toggle.h"
#include "Platform/Engine/UI/UiTestScene.h"

using namespace Engine;

namespace
{
constexpr Vector2 kCentre{540, 960}; // screen pixels of the canvas centre
// A centred 200 x 200 button covers x 440 to 640 and y 860 to 1060, so this point misses it.
constexpr Vector2 kOutside{100, 100};

struct CountingButton
{
    Button* button;
    int clicks = 0;
};

class PointerRoutingTest : public ::testing::Test
{
protected:
    // A 200 x 200 button on the centre of the given parent.
    CountingButton& AddButton(const char* name, RectTransform& parent)
    {
        auto& counting = m_buttons.emplace_back();
        counting.button = &UiFactory::CreateButton(ui.Scene(), name, parent, {200, 200}, Color::White());
        counting.button->OnClick.Add([&counting] { ++counting.clicks; });
        return counting;
    }

    TestSupport::UiTestScene ui;
    // A deque, because the click handlers and the tests keep references to its elements;
    // emplace_back on a vector could move them and leave those references dangling.
    std::deque<CountingButton> m_buttons;
};
} // namespace

TEST_F(PointerRoutingTest, TheTopMostGraphicTakesThePress)
{
    CountingButton& below = AddButton("Below", ui.Root());
    UiImage& cover = UiFactory::CreateImage(ui.Scene(), "Cover", ui.Root(), {100, 100}, Color::White());

    ui.Tap(kCentre); // the later sibling is on top and swallows it
    EXPECT_EQ(ui.Canvas().RaycastAt(kCentre), &cover);
    EXPECT_EQ(below.clicks, 0);

    // 80 to the side lies beyond the cover's half width of 50 but within the button's 100.
    ui.Tap(kCentre + Vector2{80, 0}); // beside the cover, still on the button
    EXPECT_EQ(below.clicks, 1);

    cover.SetRaycastTarget(false);
    ui.Tap(kCentre);
    EXPECT_EQ(below.clicks, 2);

    // Turned back on so that being inactive is the one reason for the cover to let the tap
    // through.
    cover.SetRaycastTarget(true);
    cover.GetGameObject().SetActive(false);
    ui.Tap(kCentre);
    EXPECT_EQ(below.clicks, 3);

    ui.Tap(kOutside);
    EXPECT_EQ(below.clicks, 3);
    EXPECT_EQ(ui.Input().TargetAt(kOutside), nullptr);
}

TEST_F(PointerRoutingTest, AHigherSortingOrderCanvasIsOnTop)
{
    Canvas& overlay = UiFactory::CreateCanvas(ui.Scene(), "Overlay", 5);
    CountingButton& top = AddButton("Top", overlay.Root());
    // With equal sorting orders this test would prove nothing about sorting, so the later button
    // sits on the lower canvas and must still lose.
    CountingButton& under = AddButton("Under", ui.Root()); // registered later, sorted lower
    ui.Tap(kCentre);
    EXPECT_EQ(top.clicks, 1);
    EXPECT_EQ(under.clicks, 0);

    // Now the overlay sorts below the main canvas, and the same tap reaches the other button.
    overlay.SetSortingOrder(-5);
    ui.Tap(kCentre);
    EXPECT_EQ(top.clicks, 1);
    EXPECT_EQ(under.clicks, 1);
}

TEST_F(PointerRoutingTest, ButtonClicksOnlyWhenReleasedOverItAndInteractable)
{
    CountingButton& counting = AddButton("Button", ui.Root());
    Button& button = *counting.button;
    UiImage& image = *button.GetGameObject().GetComponent<UiImage>();

    // Press and release go into separate frames so that the pressed look can be checked in
    // between.
    ui.Input().QueuePointerDown(kCentre);
    ui.Driver().Frame();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 0.95f);
    EXPECT_NE(image.StateTint(), Color::White());
    ui.Input().QueuePointerUp(kCentre);
    ui.Driver().Frame();
    EXPECT_EQ(counting.clicks, 1);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(button.GetTransform().LocalScale(), Vector3::One());
    EXPECT_EQ(image.StateTint(), Color::White());

    // Dragged off before release: no click.
    ui.Input().QueuePointerDown(kCentre);
    ui.Driver().Frame();
    ui.Input().QueuePointerUp(kOutside);
    ui.Driver().Frame();
    EXPECT_EQ(counting.clicks, 1);

    // A disabled button shows it, does not click, and still swallows the press.
    CountingButton& behind = AddButton("Behind", ui.Root());
    // "Behind" was created later and would be on top, so the button is moved in front of it again.
    button.GetTransform().SetAsLastSibling();
    button.SetInteractable(false);
    ui.Driver().Frame();
    EXPECT_EQ(image.StateTint().a, 0.5f);
    ui.Tap(kCentre);
    EXPECT_EQ(counting.clicks, 1);
    EXPECT_EQ(behind.clicks, 0);
    // Calling Click() directly must not get round the disabled state either.
    button.Click();
    EXPECT_EQ(counting.clicks, 1);
}

// The blocker sits on a plain scene object with no rectangle or graphic of its own, so it works on
// the whole scene and not on an area. Deactivating its object lifts the block at once, without a
// frame in between.
TEST_F(PointerRoutingTest, AnActiveInputBlockerSwallowsEveryPress)
{
    CountingButton& counting = AddButton("Button", ui.Root());
    GameObject& blockerObject = ui.Scene().CreateObject("Blocker");
    blockerObject.AddComponent<InputBlocker>();
    ui.Tap(kCentre);
    EXPECT_EQ(counting.clicks, 0);
    EXPECT_TRUE(InputBlocker::AnyActive());

    blockerObject.SetActive(false);
    EXPECT_FALSE(InputBlocker::AnyActive());
    ui.Tap(kCentre);
    EXPECT_EQ(counting.clicks, 1);
}

// The front button lies in the group's panel, over the one behind. A group that is not
// interactable both greys its button and lets the tap fall through, unlike a button disabled by
// itself, which swallows it.
TEST_F(PointerRoutingTest, CanvasGroupsDisableOrLetThePointerThrough)
{
    CountingButton& behind = AddButton("Behind", ui.Root());
    RectTransform& panel = UiFactory::CreateRect(ui.Scene(), "Panel", ui.Root(), {400, 400});
    CanvasGroup& group = panel.GetGameObject().AddComponent<CanvasGroup>();
    CountingButton& front = AddButton("Front", panel);
    UiImage& frontImage = *front.button->GetGameObject().GetComponent<UiImage>();

    ui.Tap(kCentre);
    EXPECT_EQ(front.clicks, 1);

    group.SetInteractable(false);
    ui.Driver().Frame();
    EXPECT_FALSE(front.button->IsInteractable());
    EXPECT_EQ(frontImage.StateTint().a, 0.5f);
    ui.Tap(kCentre);
    EXPECT_EQ(front.clicks, 1);
    EXPECT_EQ(behind.clicks, 1);

    group.SetInteractable(true);
    // Interactable again but not blocking: the tap still passes through, which shows that the two
    // settings work independently.
    group.SetBlocksRaycasts(false);
    ui.Tap(kCentre);
    EXPECT_EQ(front.clicks, 1);
    EXPECT_EQ(behind.clicks, 2);
    EXPECT_TRUE(front.button->IsInteractable()); // still shown as usable

    // Blocking is still switched off at this point, so the front button can get its click only
    // because the group's settings no longer count.
    group.SetEnabled(false); // a disabled group has no say
    ui.Tap(kCentre);
    EXPECT_EQ(front.clicks, 2);
}

TEST_F(PointerRoutingTest, ToggleFlipsOnClickAndShowsItsOverlay)
{
    UiImage& background = UiFactory::CreateImage(ui.Scene(), "Toggle", ui.Root(), {200, 200}, Color::White());
    Toggle& toggle = background.GetGameObject().AddComponent<Toggle>();
    UiImage& check = UiFactory::CreateImage(ui.Scene(), "Check", background.GetRectTransform(), {100, 100}, Color::Black());
    // The check mark lies over the centre that gets tapped; without this it would be the graphic
    // hit there instead of the toggle's own image.
    check.SetRaycastTarget(false);
    toggle.SetOverlay(&check);
    std::vector<bool> changes;
    toggle.OnValueChanged.Add([&](bool on) { changes.push_back(on); });
    EXPECT_FALSE(check.Enabled());

    ui.Tap(kCentre);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.Enabled());
    ui.Tap(kCentre);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(check.Enabled());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    // Setting the value silently still has to update the overlay, but must not add to the two
    // recorded changes.
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetIsOn(true); // unchanged: no event
    EXPECT_TRUE(check.Enabled());
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(PointerRoutingTest, ReturnOrSpacePressesTheLatestDefaultButton)
{
    CountingButton& menu = AddButton("Menu", ui.Root());
    menu.button->GetGameObject().AddComponent<DefaultButton>();
    ui.Input().QueueKeyDown(KeyCode::Return);
    ui.Driver().Frame();
    EXPECT_EQ(menu.clicks, 1);

    CountingButton& popup = AddButton("Popup", ui.Root());
    // The button that became a default last takes over from the menu while it is active.
    popup.button->GetGameObject().AddComponent<DefaultButton>();
    // The key from the step before is still held. Releasing it here, as the later steps do with
    // Space, makes the next key down a fresh press.
    ui.Input().QueueKeyUp(KeyCode::Return);
    ui.Input().QueueKeyDown(KeyCode::Space);
    ui.Driver().Frame();
    EXPECT_EQ(menu.clicks, 1);
    EXPECT_EQ(popup.clicks, 1);

    GameObject& blocker = ui.Scene().CreateObject("Blocker");
    // The blocker holds back the keyboard shortcut as well as pointer presses, so the popup's
    // count stays at 1.
    blocker.AddComponent<InputBlocker>();
    ui.Input().QueueKeyUp(KeyCode::Space);
    ui.Input().QueueKeyDown(KeyCode::Space);
    ui.Driver().Frame();
    EXPECT_EQ(popup.clicks, 1);

    blocker.SetActive(false);
    popup.button->GetGameObject().SetActive(false); // the popup closes: the menu's turn again
    ui.Input().QueueKeyUp(KeyCode::Space);
    ui.Input().QueueKeyDown(KeyCode::Return);
    ui.Driver().Frame();
    EXPECT_EQ(menu.clicks, 2);
}
