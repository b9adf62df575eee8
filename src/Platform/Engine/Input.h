#pragma once
#include <array>
#include <limits>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Math.h"

namespace Engine
{
enum class KeyCode : int
{
    None,
    Space, Return, Escape, Backspace, Tab, Delete,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftAlt, RightAlt,
    Pause, // the keyboard's Pause key: pauses a run, and is no back key
    // A pad's buttons but its d-pad (which is the arrow keys), in the order of Engine::GamepadButton.
    PadA, PadB, PadX, PadY, PadBack, PadGuide, PadStart, PadLeftStick, PadRightStick, PadLeftShoulder,
    PadRightShoulder, PadMisc1, PadPaddle1, PadPaddle2, PadPaddle3, PadPaddle4, PadTouchpad,
    Other,
    Count
};

class TimeState;

enum class PointerButton : int
{
    Left,
    Middle,
    Right
};

// Who pressed: the person at the machine, or a script playing recorded input back.
enum class InputSource
{
    Person,
    Script
};

// Screen positions are pixels from the top-left corner of the window. Touches press as the left
// button.
struct PointerEventData
{
    Vector2 position;
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    InputSource source = InputSource::Person;
};

// When an input happened, in unscaled seconds of the frame loop; unknown means "when it was read".
constexpr double kInputTimeUnknown = std::numeric_limits<double>::quiet_NaN();

// Something that can receive a pointer press: UI graphics, touch surfaces, blockers.
class IPointerTarget
{
public:
    virtual ~IPointerTarget() = default;
    virtual bool HitTest(Vector2 screenPosition) const = 0;
    // Higher is nearer the viewer; among equals the later registered wins.
    virtual int PointerOrder() const = 0;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
    // Presses of the other mouse buttons reach only the targets that take them.
    virtual bool AcceptsButton(PointerButton button) const { return button == PointerButton::Left; }
};

// Input of one frame loop: OS events are queued by the backend (or a test), each with the time it
// happened, and applied in order during the next frame: an input at the fixed step its time falls
// in (before that step, with Time() answering the input's own time), the rest once the steps have
// run, so every Update of the frame sees them.
class InputState
{
public:
    void QueueKeyDown(KeyCode key, double unscaledTime = kInputTimeUnknown);
    void QueueKeyUp(KeyCode key, double unscaledTime = kInputTimeUnknown);
    void QueuePointerDown(Vector2 position, int pointerId = 0, double unscaledTime = kInputTimeUnknown,
                          PointerButton button = PointerButton::Left, InputSource source = InputSource::Person);
    void QueuePointerUp(Vector2 position, int pointerId = 0, double unscaledTime = kInputTimeUnknown,
                        PointerButton button = PointerButton::Left);
    void QueuePointerMove(Vector2 position, double unscaledTime = kInputTimeUnknown);
    void QueueWheel(float delta);

    // The frame loop: a new frame takes what was queued (the frame's flags start clear)...
    void BeginFrame(const TimeState& time);
    // ...applies what happened up to an unscaled instant, each input at its own moment...
    void ApplyUntil(double unscaledTime, TimeState& time);
    // ...and the rest at the end of the fixed steps.
    void ApplyRest(TimeState& time);

    bool GetKey(KeyCode key) const { return m_held[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return m_down[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return m_up[Index(key)]; }
    bool AnyKeyDown() const { return m_anyKeyDown; }

    // The keys that are the device's back key, whose release goes back: Escape (which the phone's
    // and the browser's back are too) and a pad's B and Back unless the player chose others.
    void SetBackKeys(std::vector<KeyCode> keys) { m_backKeys = std::move(keys); }
    const std::vector<KeyCode>& BackKeys() const { return m_backKeys; }
    bool IsBackKey(KeyCode key) const;
    bool GetBackDown() const;
    bool GetBackUp() const;

    bool GetPointer() const { return m_pointerHeld; }
    bool GetPointerDown() const { return m_pointerDown; }
    bool GetPointerUp() const { return m_pointerUp; }
    Vector2 PointerPosition() const { return m_pointerPosition; }
    // The button of the latest press; only left presses hold the pointer down.
    PointerButton LastPressButton() const { return m_lastPressButton; }
    float WheelDelta() const { return m_wheel; }

    // While something covers the whole screen (the startup logo), presses are dropped, not kept
    // for later: nothing under the cover hears of them, then or once it lifts, nor of the
    // releases that end them. Shortcuts still reach the program. Each cover is lifted by its owner.
    void Cover() { ++m_covers; }
    void Uncover();
    bool IsCovered() const { return m_covers > 0; }

    void AddTarget(IPointerTarget& target);
    void RemoveTarget(IPointerTarget& target);
    // The top-most target under the position, or none.
    IPointerTarget* TargetAt(Vector2 screenPosition) const;

    // Every pointer press, after it was delivered to its target (or to none).
    Event<const PointerEventData&> PointerPressed;
    // Every key press (not its repeats), at the moment it happened; shortcuts excepted.
    Event<KeyCode> KeyPressed;
    // A function key, or a key pressed while Alt is held: a command to the program (F11,
    // Alt+Return), never a press that a button or the play field could also take.
    Event<KeyCode> ShortcutPressed;
    // Raised just before an input is applied, at its moment (Time() answers it): what is timed
    // before it can catch up first.
    Event<> InputDue;

private:
    enum class Kind
    {
        KeyDown,
        KeyUp,
        PointerDown,
        PointerUp,
        PointerMove,
        Wheel
    };
    struct Queued
    {
        Kind kind;
        KeyCode key;
        Vector2 position;
        int pointerId;
        float wheel;
        double time;
        PointerButton button = PointerButton::Left;
        InputSource source = InputSource::Person;
    };
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    void Apply(const Queued& event);
    bool IsShortcut(KeyCode key) const;

    std::size_t m_next = 0;
    double m_lastApplied = 0.0;
    std::vector<Queued> m_queue;
    std::vector<Queued> m_processing;
    std::vector<IPointerTarget*> m_targets;
    std::array<bool, static_cast<std::size_t>(KeyCode::Count)> m_held{};
    std::array<bool, static_cast<std::size_t>(KeyCode::Count)> m_down{};
    std::array<bool, static_cast<std::size_t>(KeyCode::Count)> m_up{};
    bool m_anyKeyDown = false;
    std::vector<KeyCode> m_backKeys{KeyCode::Escape, KeyCode::PadB, KeyCode::PadBack};
    bool m_pointerHeld = false;
    bool m_pointerDown = false;
    bool m_pointerUp = false;
    Vector2 m_pointerPosition;
    PointerButton m_lastPressButton = PointerButton::Left;
    float m_wheel = 0.0f;
    int m_covers = 0;
    std::array<bool, static_cast<std::size_t>(KeyCode::Count)> m_dropped{};
    bool m_pointerDropped = false;
};

// Static access to the running application's input, as game code expects of an engine.
class Input
{
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();
    static bool GetBackDown();
    static bool GetBackUp();
    static bool GetPointerDown();
    static bool GetPointer();
    static bool GetPointerUp();
    static Vector2 PointerPosition();
    static InputState& State();
};
} // namespace Engine
