#include <gtest/gtest.h>

#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/VerticalLayoutGroup.h"
#include "Platform/Engine/UI/UiTestScene.h"

using namespace Engine;

namespace
{
constexpr Vector2 kCentre{540, 960};
constexpr float kTravel = 20 * 100 + 19 * 10 - 400; // content height less the view's

// A 400 x 400 view at the centre over a list of 20 rows, 100 high with 10 between; the third
// row is a button.
class ScrollRectTest : public ::testing::Test
{
protected:
    ScrollRectTest()
    {
        UiImage& view = UiFactory::CreateImage(ui.Scene(), "View", ui.Root(), {400, 400}, Color::Black());
        content = &UiFactory::CreateRect(ui.Scene(), "Content", view.GetRectTransform());
        content->Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        auto& column = content->GetGameObject().AddComponent<VerticalLayoutGroup>();
        column.SetSpacing(10);
        column.SetFitContentHeight(true);
        for (int i = 0; i < 20; ++i)
        {
            if (i == 2)
                button = &UiFactory::CreateButton(ui.Scene(), "Row", *content, {0, 100}, Color::White());
            else
                UiFactory::CreateImage(ui.Scene(), "Row", *content, {0, 100}, Color::White());
        }
        button->OnClick.Add([this] { ++clicks; });
        scroll = &view.GetGameObject().AddComponent<ScrollRect>();
        scroll->SetContent(content);
        ui.Driver().Frame();
    }
    float Scrolled() const { return content->AnchoredPosition().y; }
    void Wheel(float notches, Vector2 at = kCentre)
    {
        ui.Input().QueuePointerMove(at);
        ui.Input().QueueWheel(notches);
        ui.Driver().Frame();
    }

    TestSupport::UiTestScene ui;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};
} // namespace

TEST_F(ScrollRectTest, WheelScrollsWithinTheEnds)
{
    EXPECT_FLOAT_EQ(content->Size().y, kTravel + 400);
    Wheel(1); // already at the top
    EXPECT_FLOAT_EQ(Scrolled(), 0);
    Wheel(-2);
    EXPECT_FLOAT_EQ(Scrolled(), 240);
    Wheel(-100);
    EXPECT_FLOAT_EQ(Scrolled(), kTravel);
    EXPECT_FLOAT_EQ(scroll->VerticalScroll(), 1);
    Wheel(1, {100, 100}); // not over the view
    EXPECT_FLOAT_EQ(Scrolled(), kTravel);
}

TEST_F(ScrollRectTest, DragMovesTheContentAndCancelsThePressedButton)
{
    scroll->SetInertia(false);
    const Vector2 onButton = kCentre + Vector2{0, -200 + 250}; // third row: 220..320 from the top
    ui.Drag(onButton, onButton - Vector2{0, 300}, 6); // finger up: the list follows
    EXPECT_FLOAT_EQ(Scrolled(), 300);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());

    ui.Drag(kCentre, kCentre + Vector2{0, 1000}, 5); // far past the top
    EXPECT_FLOAT_EQ(Scrolled(), 0);

    ui.Tap(onButton); // a press that does not move still clicks
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, InertiaGlidesAfterAFlingAndStopsAtTheEnd)
{
    ui.Drag(kCentre, kCentre - Vector2{0, 200}, 4);
    const float released = Scrolled();
    ui.Driver().Frame();
    const float afterOne = Scrolled();
    EXPECT_GT(afterOne, released);
    ui.Driver().Frame();
    EXPECT_LT(Scrolled() - afterOne, afterOne - released); // slowing down
    ui.Driver().RunFor(4.0);
    EXPECT_FLOAT_EQ(scroll->Velocity(), 0.0f);
    EXPECT_LE(Scrolled(), kTravel);

    // A fling towards the top ends exactly there.
    ui.Drag(kCentre, kCentre + Vector2{0, 300}, 2);
    ui.Driver().RunFor(3.0);
    EXPECT_NEAR(Scrolled(), 0, 1e-3);
}

TEST_F(ScrollRectTest, ContentKeptInRangeWhenItShrinks)
{
    Wheel(-100);
    for (int i = 0; i < 15; ++i)
        content->GetChild(static_cast<std::size_t>(i))->GetGameObject().SetActive(false);
    ui.Driver().Frame(); // five rows left: shorter than the view, so back to the top
    EXPECT_FLOAT_EQ(content->Size().y, 5 * 100 + 4 * 10);
    EXPECT_FLOAT_EQ(Scrolled(), 140);
}
