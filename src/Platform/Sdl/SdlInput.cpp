/*
 * Moves SDL's events into the application's input in two steps. Poll drains SDL's queue and stores
 * each event with its date in m_read; PumpEvents, run at the Input stage, polls once more, passes
 * the stored events to Handle in the order they were read and empties the list. Handle converts
 * the date to game time, then queues keys, pointers and pad buttons, or acts on quit, window and
 * device events. The constructor registers the listener and starts the controller subsystem, and
 * the destructor undoes both.
 */
#include "Platform/Sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Gamepad.h"
#include "Platform/Engine/GamepadConnections.h"
#include "Platform/Sdl/SdlWindow.h"

namespace Engine
{
SdlInput::SdlInput(Application& application, SDL_Window* window, SdlWindow& windowEvents)
    : m_application(application), m_window(window), m_windowEvents(windowEvents)
{
    m_application.AddListener(FrameStage::Input, *this);
    // More than a frame's worth of events, even at a 1 ms pace through a long frame.
    m_read.reserve(512);
    // Sets the size before any event is handled; later changes arrive as window events.
    RefreshScreenSize();
    // Pads already plugged in arrive as device-added events too.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Debug::LogWarning("No game controllers: {0}", SDL_GetError());
}

SdlInput::~SdlInput()
{
    m_application.RemoveListener(FrameStage::Input, *this);
    // Pads are closed while the controller subsystem that owns them is still running.
    for (SDL_GameController* pad : m_pads)
        SDL_GameControllerClose(pad);
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::OpenPad(int deviceIndex)
{
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex))
    {
        m_pads.push_back(pad);
        m_application.GetService<GamepadConnections>().ReportConnected();
    }
    else
        Debug::LogWarning("Could not open game controller {0}: {1}", deviceIndex, SDL_GetError());
}

void SdlInput::ClosePad(int instanceId)
{
    // A removal carries an instance id, while an added event carries a device index. An id with no
    // open pad gives null, which is not found because OpenPad stores only non-null handles.
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(instanceId);
    const auto found = std::find(m_pads.begin(), m_pads.end(), pad);
    if (found == m_pads.end())
        return;
    SDL_GameControllerClose(pad);
    m_pads.erase(found);
    m_application.GetService<GamepadConnections>().ReportDisconnected();
}

void SdlInput::OnFrameStage(FrameStage stage)
{
    if (stage == FrameStage::Input)
        PumpEvents();
}

void SdlInput::RefreshScreenSize()
{
    int width = 0, height = 0;
    // The window's own size is the fallback when it has no renderer or the query fails.
    if (SDL_Renderer* renderer = SDL_GetRenderer(m_window); renderer && SDL_GetRendererOutputSize(renderer, &width, &height) == 0)
        m_application.SetScreenSize(width, height);
    else
    {
        SDL_GetWindowSize(m_window, &width, &height);
        m_application.SetScreenSize(width, height);
    }
}

Vector2 SdlInput::ToPixels(float windowX, float windowY) const
{
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    // Without a usable window size there is nothing to divide by, so the point passes through
    // unscaled.
    if (windowWidth <= 0 || windowHeight <= 0)
        return {windowX, windowY};
    // With a window 800 wide and a screen of 1600 pixels, x 100 becomes 200.
    return {windowX * m_application.ScreenWidth() / windowWidth, windowY * m_application.ScreenHeight() / windowHeight};
}

// An event dated 8,000,000 ns ago gives 0.008 s. The age is measured when the event is handled, so
// time spent waiting in m_read is part of it.
double SdlInput::GameTimeOf(std::int64_t monotonicNs) const
{
    // The same distance back from now on the frame loop's clock.
    const double ago = static_cast<double>(SdlEventClock::MonotonicNow() - monotonicNs) / 1e9;
    return m_application.GetTime().UnscaledTimeAt(m_application.GetClock().Now() - ago);
}

bool SdlInput::IsPress(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_KEYDOWN:
        return event.key.repeat == 0;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
    case SDL_CONTROLLERBUTTONDOWN:
        return true;
    default:
        return false;
    }
}

bool SdlInput::Poll()
{
    // The reading is taken first, so the events below are dated with the newest mapping.
    m_clock.Calibrate();
    // SDL_PeepEvents does not gather events itself, so the queue must be pumped before it is
    // drained.
    SDL_PumpEvents();
    SDL_Event event;
    bool press = false;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
    {
        // Window system messages are consumed here and not stored, so Handle does not see them.
        if (m_clock.Note(event))
            continue;
        press = press || IsPress(event);
        m_read.push_back({event, m_clock.DateOf(event, SdlEventClock::MonotonicNow())});
    }
    return press;
}

void SdlInput::PumpEvents()
{
    Poll();
    // Nothing in Handle may lead back to Poll: a push_back could reallocate m_read under this
    // loop.
    for (const DatedEvent& dated : m_read)
        Handle(dated);
    // clear keeps the capacity, so the space reserved in the constructor serves every frame.
    m_read.clear();
}

void SdlInput::LogPress(std::int64_t monotonicNs, InputLog::Kind kind)
{
    // The frame number is taken when the press is handled, so it names the frame that uses it even
    // if an earlier Poll read it.
    if (m_log != nullptr)
        m_log->Write(monotonicNs, kind, m_application.GetTime().FrameCount());
}

void SdlInput::Handle(const DatedEvent& dated)
{
    InputState& input = m_application.GetInput();
    const SDL_Event& event = dated.event;
    const double when = GameTimeOf(dated.monotonicNs);
    switch (event.type)
    {
    case SDL_QUIT:
        m_application.Quit();
        break;
    case SDL_WINDOWEVENT:
        // The screen size is updated before the window service gets the event, so code there finds
        // the new size already set.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            RefreshScreenSize();
        m_windowEvents.OnWindowEvent(event);
        break;
    case SDL_KEYDOWN:
        // Repeats are dropped, so a held key queues a single key down.
        if (!event.key.repeat)
        {
            input.QueueKeyDown(TranslateKey(event.key.keysym.sym), when);
            LogPress(dated.monotonicNs, InputLog::Kind::Key);
        }
        break;
    case SDL_KEYUP:
        input.QueueKeyUp(TranslateKey(event.key.keysym.sym), when);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL can also report a touch as a mouse event marked SDL_TOUCH_MOUSEID. Skipping those
        // here and under motion keeps one finger from counting twice, as the finger cases below
        // queue it.
        if (const std::optional<PointerButton> button = TranslateButton(event.button.button);
            button && event.button.which != SDL_TOUCH_MOUSEID)
        {
            const Vector2 at = ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN)
            {
                // The mouse passes 0 where a touch passes its finger id.
                input.QueuePointerDown(at, 0, when, *button);
                LogPress(dated.monotonicNs, InputLog::Kind::Pointer);
            }
            else
                input.QueuePointerUp(at, 0, when, *button);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            input.QueuePointerMove(ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)), when);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        OpenPad(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        ClosePad(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // SDL's name for the button links it to the game's own; a button without a name, or with
        // one ButtonOfName does not know, is ignored.
        if (const char* name = SDL_GameControllerGetStringForButton(
                static_cast<SDL_GameControllerButton>(event.cbutton.button)))
            if (const std::optional<GamepadButton> button = Gamepad::ButtonOfName(name))
            {
                if (event.type == SDL_CONTROLLERBUTTONDOWN)
                {
                    Gamepad::QueuePress(input, *button, when);
                    LogPress(dated.monotonicNs, InputLog::Kind::Pad);
                }
                else
                    Gamepad::QueueRelease(input, *button, when);
            }
        break;
    case SDL_MOUSEWHEEL:
        // preciseY keeps fractions of a step, which smooth wheels and touchpads send.
        input.QueueWheel(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    {
        // Touch positions are normalised to the window.
        const Vector2 position{event.tfinger.x * m_application.ScreenWidth(),
                               event.tfinger.y * m_application.ScreenHeight()};
        const int id = static_cast<int>(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN)
        {
            input.QueuePointerDown(position, id, when);
            LogPress(dated.monotonicNs, InputLog::Kind::Pointer);
        }
        else if (event.type == SDL_FINGERUP)
            input.QueuePointerUp(position, id, when);
        else
            input.QueuePointerMove(position, when);
        break;
    }
    default:
        break;
    }
}

std::optional<PointerButton> SdlInput::TranslateButton(int sdlButton)
{
    // An empty result makes Handle drop both the press and the release of that button.
    switch (sdlButton)
    {
    case SDL_BUTTON_LEFT:
        return PointerButton::Left;
    case SDL_BUTTON_MIDDLE:
        return PointerButton::Middle;
    case SDL_BUTTON_RIGHT:
        return PointerButton::Right;
    default:
        return std::nullopt;
    }
}

KeyCode SdlInput::TranslateKey(int key)
{
    // SDL's letter codes are consecutive and KeyCode must keep the same order: SDLK_c is 2 past
    // SDLK_a and gives KeyCode::A + 2. Digits and function keys work alike.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key)
    {
    case SDLK_SPACE: return KeyCode::Space;
    // Keypad Enter shares a code with Return, and the Android back key shares one with Escape.
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_PAUSE: return KeyCode::Pause;
    // Unlisted keys, F13 among them, are still queued, all under the same code.
    default: return KeyCode::Other;
    }
}
} // namespace Engine
