/*
 * Drives the window service through key presses and direct calls and checks the fullscreen state,
 * the focus events and the remembered geometry. A recording backend stands in for the real window
 * where a test needs to see or refuse requests; the remaining tests run without one. Key events
 * are queued on the input state and take effect when the driver runs a frame, so a check on them
 * comes after that frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Platform/Engine/Window.h"
#include "Support/FrameDriver.h"

using namespace Engine;

namespace
{
// A window that can be told to refuse, and remembers what it was asked.
class RecordingBackend final : public IWindowBackend
{
public:
    // Refused requests are recorded as well, so asked holds the attempts and not just the changes
    // that took effect.
    bool ApplyFullscreen(bool fullscreen) override
    {
        asked.push_back(fullscreen);
        return !refuse;
    }
    std::vector<bool> asked;
    bool refuse = false;
};

// Queues the whole chord and runs it in a single frame. The modifiers go down before the key and
// come up after it, so they count as held when the key's own press is handled.
void Press(TestSupport::FrameDriver& driver, std::vector<KeyCode> held, KeyCode key)
{
    InputState& input = driver.App().GetInput();
    for (KeyCode modifier : held)
        input.QueueKeyDown(modifier);
    input.QueueKeyDown(key);
    input.QueueKeyUp(key);
    for (KeyCode modifier : held)
        input.QueueKeyUp(modifier);
    driver.Frame();
}
} // namespace

TEST(Window, F11AndAltReturnToggleFullscreenAndPlainReturnDoesNot)
{
    TestSupport::FrameDriver driver;
    Window& window = driver.App().GetService<Window>();
    RecordingBackend backend;
    window.SetBackend(&backend);
    std::vector<bool> changes;
    window.FullscreenChanged.Add([&changes](bool fullscreen) { changes.push_back(fullscreen); });

    Press(driver, {}, KeyCode::F11);
    EXPECT_TRUE(window.IsFullscreen());
    Press(driver, {KeyCode::LeftAlt}, KeyCode::Return);
    EXPECT_FALSE(window.IsFullscreen());
    Press(driver, {KeyCode::RightAlt}, KeyCode::Return);
    EXPECT_TRUE(window.IsFullscreen());
    Press(driver, {}, KeyCode::Return);
    Press(driver, {KeyCode::LeftControl}, KeyCode::Return);
    EXPECT_TRUE(window.IsFullscreen());
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
    // The backend is asked once per change and with the new state; the plain Return and the one
    // with Control never reach it.
    EXPECT_EQ(backend.asked, changes);
    // The backend is destroyed before the driver that owns the window, so it is detached first to
    // leave no dangling pointer.
    window.SetBackend(nullptr);
}

// Switching fullscreen in the middle of a run or over a focused button must not also tap or press.
TEST(Window, ItsShortcutsAreNoPlainPressesForButtonsOrThePlayField)
{
    TestSupport::FrameDriver driver;
    InputState& input = driver.App().GetInput();
    std::vector<KeyCode> pressed;
    input.KeyPressed.Add([&pressed](KeyCode key) { pressed.push_back(key); });
    // For each chord, plain says whether the key may still be seen as an ordinary press. Alt with
    // Return or Space is withheld, while Shift with Return passes.
    struct
    {
        std::vector<KeyCode> held;
        KeyCode key;
        bool plain;
    } const cases[] = {{{}, KeyCode::F11, false},
                       {{KeyCode::LeftAlt}, KeyCode::Return, false},
                       {{KeyCode::RightAlt}, KeyCode::Space, false},
                       {{}, KeyCode::Return, true},
                       {{KeyCode::LeftShift}, KeyCode::Return, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.key));
        pressed.clear();
        for (KeyCode modifier : c.held)
            input.QueueKeyDown(modifier);
        input.QueueKeyDown(c.key);
        // The key is still down in this frame, so the polled state and the event can be compared
        // for the same press. The search is for the key alone because the modifiers may raise
        // events of their own.
        driver.Frame();
        EXPECT_EQ(Input::GetKeyDown(c.key), c.plain);
        EXPECT_EQ(std::find(pressed.begin(), pressed.end(), c.key) != pressed.end(), c.plain);
        // Releasing everything and running another frame lets the next case start with no key
        // held.
        input.QueueKeyUp(c.key);
        for (KeyCode modifier : c.held)
            input.QueueKeyUp(modifier);
        driver.Frame();
    }
}

TEST(Window, ARefusingWindowKeepsItsStateAndFullscreenKeepsTheWindowedGeometry)
{
    TestSupport::FrameDriver driver;
    Window& window = driver.App().GetService<Window>();
    RecordingBackend backend;
    window.SetBackend(&backend);
    window.ReportGeometry({10, 20, 540, 960});

    backend.refuse = true;
    window.SetFullscreen(true);
    EXPECT_FALSE(window.IsFullscreen());
    backend.refuse = false;
    window.SetFullscreen(true);
    ASSERT_TRUE(window.IsFullscreen());
    // The desktop-sized window of fullscreen is not the one to come back to.
    window.ReportGeometry({0, 0, 1920, 1080});
    EXPECT_EQ(window.Geometry(), (WindowGeometry{10, 20, 540, 960}));
    // Once back in windowed mode, reported geometry is remembered again, so the next report
    // replaces the old place.
    window.SetFullscreen(false);
    window.ReportGeometry({30, 40, 600, 1000});
    EXPECT_EQ(window.Geometry(), (WindowGeometry{30, 40, 600, 1000}));
    window.SetBackend(nullptr);
}

// Without a window the state is the service's own and every request takes at once.
TEST(Window, WithoutABackendTheStateFollowsTheRequests)
{
    TestSupport::FrameDriver driver;
    Window& window = driver.App().GetService<Window>();
    std::vector<bool> focus;
    window.FocusChanged.Add([&focus](bool focused) { focus.push_back(focused); });
    window.ToggleFullscreen();
    EXPECT_TRUE(window.IsFullscreen());
    EXPECT_TRUE(window.HasFocus());
    window.ReportFocus(false);
    // A repeated report of the same focus raises no event: three reports give the two changes
    // false and true.
    window.ReportFocus(false);
    window.ReportFocus(true);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
}

// A remembered window must come back where the player can reach it, whatever the displays now.
TEST(Window, ARememberedPlaceIsKeptOnADisplay)
{
    const WindowGeometry displays[] = {{0, 0, 1920, 1040}, {1920, 0, 1280, 984}};
    // A window past the right edge is pushed back by its width: the second display ends at 1920 +
    // 1280 = 3200, so x becomes 3200 - 540 = 2660. One that is too tall is cut to the display's
    // height of 984. One that touches no display is centred on the first: (1920 - 540) / 2 = 690
    // and (1040 - 960) / 2 = 40.
    const struct
    {
        const char* what;
        WindowGeometry wanted;
        WindowGeometry fitted;
    } cases[] = {
        {"wholly on the first display", {100, 50, 540, 960}, {100, 50, 540, 960}},
        {"mostly on the second display", {2000, 10, 540, 960}, {2000, 10, 540, 960}},
        {"hanging over the right edge", {3000, 20, 540, 960}, {2660, 20, 540, 960}},
        {"above the top", {100, -300, 540, 960}, {100, 0, 540, 960}},
        {"taller than its display", {1950, 0, 540, 1500}, {1950, 0, 540, 984}},
        {"on a display that is gone", {-5000, 4000, 540, 960}, {690, 40, 540, 960}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Window::FitOnDisplays(c.wanted, displays), c.fitted) << c.what;
    // With no displays to fit to, the wanted geometry comes back unchanged.
    EXPECT_EQ(Window::FitOnDisplays({-5000, 0, 10, 10}, {}), (WindowGeometry{-5000, 0, 10, 10}));
}
