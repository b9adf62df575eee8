/*
 * Drives text fields and buttons with queued keys and pointer presses, then checks focus, text,
 * caret and click events. A test builds its controls under the scene's root, runs a frame, and
 * feeds input through the helpers, which turn canvas positions into window pixels and end a key
 * press with a frame. Focus is read through a static accessor, so the tests can tell which field,
 * if one at all, receives the keys.
 */
#include <gtest/gtest.h>

#include <string>

#include "DeveloperTools/ComposerButton.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/InputField.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Platform/Engine/UI/UiTestScene.h"

using Engine::KeyCode;

namespace
{
class InputFieldTest : public ::testing::Test
{
protected:
    // Builds a 300 x 120 field whose text lives on a child object named after the field plus
    // "Text"; the read-only test finds that child as "DisplayText".
    Engine::InputField& AddField(const char* name, Engine::Vector2 centre)
    {
        Engine::UiImage& image = Engine::UiFactory::CreateImage(ui.Scene(), name, ui.Root(), {300, 120}, Engine::Color::White());
        image.GetRectTransform().SetAnchoredPosition(centre);
        auto& field = image.GetGameObject().AddComponent<Engine::InputField>();
        Engine::RectTransform& rect = Engine::UiFactory::CreateRect(ui.Scene(), std::string(name) + "Text", image.GetRectTransform());
        field.SetTextComponent(rect.GetGameObject().AddComponent<Engine::Text>());
        return field;
    }
    // Queues the press and its release together and then runs one frame. Shift goes down before
    // the key and up after it, so it is held when the key arrives.
    void Press(KeyCode key, bool shift = false)
    {
        if (shift)
            ui.Input().QueueKeyDown(KeyCode::LeftShift);
        ui.Input().QueueKeyDown(key);
        ui.Input().QueueKeyUp(key);
        if (shift)
            ui.Input().QueueKeyUp(KeyCode::LeftShift);
        ui.Driver().Frame();
    }
    // The screen point of a canvas position, for a reference-sized window.
    Engine::Vector2 Screen(Engine::Vector2 canvas) const { return {540 + canvas.x, 960 - canvas.y}; }

    TestSupport::UiTestScene ui;
};
} // namespace

TEST_F(InputFieldTest, AClickGivesTheKeyboardToOneFieldAtATime)
{
    Engine::InputField& first = AddField("First", {0, 300});
    Engine::InputField& second = AddField("Second", {0, -300});
    ui.Driver().Frame();
    ui.Tap(Screen({0, 300}));
    EXPECT_EQ(Engine::InputField::Focused(), &first);
    // Shift makes this the capital "H"; the next press has no shift and gives the small "i".
    Press(KeyCode::H, true);
    Press(KeyCode::I);
    ui.Tap(Screen({0, -300}));
    EXPECT_EQ(Engine::InputField::Focused(), &second);
    Press(KeyCode::Alpha4);
    EXPECT_EQ(first.GetText(), "Hi");
    EXPECT_EQ(second.GetText(), "4");
    Press(KeyCode::Return); // a one-line field ends its editing
    EXPECT_EQ(Engine::InputField::Focused(), nullptr);
}

// Caret positions count characters from the start of the text, the line feed included.
// "abc\ndefgh" has 9, and the caret starts at the end, which is column 5 of the second line.
TEST_F(InputFieldTest, CaretSelectionAndRemovalFollowTheKeys)
{
    Engine::InputField& field = AddField("Field", {0, 0});
    field.SetMultiline(true);
    field.SetText("abc\ndefgh");
    field.Focus();
    struct Step
    {
        KeyCode key;
        bool shift;
        std::string text;
        int caret;
    };
    // The steps build on each other, so their order matters. After the two shifted moves the
    // selection runs from 1 to 3, and "x" replaces "bc" and leaves the caret at 2. Down then goes
    // to 5: the second line starts at 3, plus column 2. Backspace takes the "e" before the caret
    // and moves it to 4, while Delete takes the "f" after it and leaves it there.
    const Step steps[] = {
        {KeyCode::Up, false, "abc\ndefgh", 3},       // from column 5 to the end of the shorter line
        {KeyCode::Left, true, "abc\ndefgh", 2},      // select "c"
        {KeyCode::Left, true, "abc\ndefgh", 1},      // and "b"
        {KeyCode::X, false, "ax\ndefgh", 2},         // typing replaces the selection
        {KeyCode::Down, false, "ax\ndefgh", 5},      // same column on the next line
        {KeyCode::Backspace, false, "ax\ndfgh", 4},
        {KeyCode::Delete, false, "ax\ndgh", 4},
        {KeyCode::Return, false, "ax\nd\ngh", 5},    // a line feed in a multi-line field
        {KeyCode::Space, false, "ax\nd\n gh", 6},
    };
    for (const Step& step : steps)
    {
        Press(step.key, step.shift);
        EXPECT_EQ(field.GetText(), step.text);
        EXPECT_EQ(field.CaretPosition(), step.caret) << field.GetText();
    }
}

TEST_F(InputFieldTest, AReadOnlyFieldShowsItsTextAsItIsAndTakesNoKeys)
{
    Engine::InputField& field = AddField("Display", {0, 0});
    field.SetReadOnly(true);
    field.SetText("<color=red>E</color>");
    ui.Driver().Frame();
    ui.Tap(Screen({0, 0}));
    EXPECT_EQ(Engine::InputField::Focused(), nullptr);
    Press(KeyCode::A);
    EXPECT_EQ(field.GetText(), "<color=red>E</color>");
    // The text component must hold the tags too, so the markup is handed over literally and not
    // stripped or altered on the way.
    EXPECT_EQ(ui.Scene().Find("DisplayText")->GetComponent<Engine::Text>()->GetText(), "<color=red>E</color>");
}

TEST_F(InputFieldTest, AComposerButtonTellsTheMouseButtonsApartAndOtherButtonsIgnoreTheRightOne)
{
    Engine::UiImage& image = Engine::UiFactory::CreateImage(ui.Scene(), "Corner", ui.Root(), {300, 120}, Engine::Color::White());
    auto& composer = image.GetGameObject().AddComponent<Zarnith::ComposerButton>();
    Engine::Button& plain = Engine::UiFactory::CreateButton(ui.Scene(), "Plain", ui.Root(), {300, 120}, Engine::Color::White());
    // Moved 400 below the centre, it spans 340 to 460 below and stays clear of the composer
    // button, which reaches 60 below.
    plain.GetGameObject().GetTransformAs<Engine::RectTransform>().SetAnchoredPosition({0, -400});
    std::string clicks;
    // The handlers refer to locals of this test while the buttons belong to the fixture, so no
    // click may be delivered once the body has ended.
    composer.LeftClick.Add([&clicks] { clicks += "L"; });
    composer.MiddleClick.Add([&clicks] { clicks += "M"; });
    composer.RightClick.Add([&clicks] { clicks += "R"; });
    int plainClicks = 0;
    plain.OnClick.Add([&plainClicks] { ++plainClicks; });
    ui.Driver().Frame();
    // Both buttons get the three mouse buttons in this order, which is why the composer's string
    // reads "LRM" while the plain button counts one click, the left one.
    for (Engine::PointerButton button : {Engine::PointerButton::Left, Engine::PointerButton::Right, Engine::PointerButton::Middle})
    {
        for (Engine::Vector2 at : {Screen({0, 0}), Screen({0, -400})})
        {
            ui.Input().QueuePointerDown(at, 0, Engine::kInputTimeUnknown, button);
            ui.Input().QueuePointerUp(at, 0, Engine::kInputTimeUnknown, button);
            ui.Driver().Frames(2);
        }
    }
    EXPECT_EQ(clicks, "LRM");
    EXPECT_EQ(plainClicks, 1);
}
