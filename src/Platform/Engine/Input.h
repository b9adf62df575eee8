#pragma once
#include <array>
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
    Other,
    Count
};

// Screen positions are pixels from the top-left corner of the window.
struct PointerEventData
{
    Vector2 position;
    int pointerId = 0;
};

// Something that can receive a pointer press: UI graphics, touch surfaces, blockers.
class IPointerTarget
{
public:
    virtual ~IPointerTarget() = default;
    virtual bool HitTest(Vector2 screenPosition) const = 0;
    // Higher is nearer the viewer; among equals the later registered wins.
    virtual int PointerOrder() const = 0;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Input of one frame loop: OS events are queued by the backend (or a test) and applied at the
// start of the next frame, so every component of a frame sees the same state.
class InputState
{
public:
    void QueueKeyDown(KeyCode key);
    void QueueKeyUp(KeyCode key);
    void QueuePointerDown(Vector2 position, int pointerId = 0);
    void QueuePointerUp(Vector2 position, int pointerId = 0);
    void QueuePointerMove(Vector2 position);
    void QueueWheel(float delta);

    // Applies the queue: called by the frame loop at the start of a frame.
    void ProcessFrame();

    bool GetKey(KeyCode key) const { return m_held[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return m_down[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return m_up[Index(key)]; }
    bool AnyKeyDown() const { return m_anyKeyDown; }

    bool GetPointer() const { return m_pointerHeld; }
    bool GetPointerDown() const { return m_pointerDown; }
    bool GetPointerUp() const { return m_pointerUp; }
    Vector2 PointerPosition() const { return m_pointerPosition; }
    float WheelDelta() const { return m_wheel; }

    void AddTarget(IPointerTarget& target);
    void RemoveTarget(IPointerTarget& target);
    // The top-most target under the position, or none.
    IPointerTarget* TargetAt(Vector2 screenPosition) const;

    // Every pointer press, after it was delivered to its target (or to none).
    Event<const PointerEventData&> PointerPressed;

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
    };
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

    std::vector<Queued> m_queue;
    std::vector<Queued> m_processing;
    std::vector<IPointerTarget*> m_targets;
    std::array<bool, static_cast<std::size_t>(KeyCode::Count)> m_held{};
    std::array<bool, static_cast<std::size_t>(KeyCode::Count)> m_down{};
    std::array<bool, static_cast<std::size_t>(KeyCode::Count)> m_up{};
    bool m_anyKeyDown = false;
    bool m_pointerHeld = false;
    bool m_pointerDown = false;
    bool m_pointerUp = false;
    Vector2 m_pointerPosition;
    float m_wheel = 0.0f;
};

// Static access to the running application's input, as game code expects of an engine.
class Input
{
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();
    static bool GetPointerDown();
    static bool GetPointer();
    static bool GetPointerUp();
    static Vector2 PointerPosition();
    static InputState& State();
};
} // namespace Engine
