/*
 * Turns queued key, pointer and wheel input into the state that game code polls and the events it
 * hears. The Queue methods only append; BeginFrame then takes the batch, clears the per-frame
 * flags and fixes the times, and ApplyUntil and ApplyRest apply it in queue order. Applying
 * updates the held, down and up flags, raises the events and hands pointer presses to the topmost
 * registered target. While input is covered, new presses other than shortcuts are dropped. The
 * static functions at the end read the state of the current application.
 */
#include "Platform/Engine/Input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Time.h"

namespace Engine
{
void InputState::QueueKeyDown(KeyCode key, double time) { m_queue.push_back({Kind::KeyDown, key, {}, 0, 0, time}); }
void InputState::QueueKeyUp(KeyCode key, double time) { m_queue.push_back({Kind::KeyUp, key, {}, 0, 0, time}); }
void InputState::QueuePointerDown(Vector2 position, int pointerId, double time, PointerButton button,
                                  InputSource source)
{
    m_queue.push_back({Kind::PointerDown, KeyCode::None, position, pointerId, 0, time, button, source});
}
void InputState::QueuePointerUp(Vector2 position, int pointerId, double time, PointerButton button)
{
    m_queue.push_back({Kind::PointerUp, KeyCode::None, position, pointerId, 0, time, button});
}
void InputState::QueuePointerMove(Vector2 position, double time)
{
    m_queue.push_back({Kind::PointerMove, KeyCode::None, position, 0, 0, time});
}
void InputState::QueueWheel(float delta) { m_queue.push_back({Kind::Wheel, KeyCode::None, {}, 0, delta, kInputTimeUnknown}); }

void InputState::BeginFrame(const TimeState& time)
{
    // Only the one-frame flags and the wheel sum are cleared. The held flags carry over until a
    // release is applied.
    m_down.fill(false);
    m_up.fill(false);
    m_anyKeyDown = false;
    m_pointerDown = false;
    m_pointerUp = false;
    m_wheel = 0.0f;
    // Handlers may queue more input; that waits for the next frame.
    m_processing.clear();
    // Swapping after the clear leaves an empty queue and lets the two vectors trade buffers
    // instead of allocating each frame.
    m_processing.swap(m_queue);
    m_next = 0;
    // An input without a time happened when the frame read it; none happened before the last
    // one applied, nor after the frame's own time.
    double floor = m_lastApplied;
    for (Queued& event : m_processing)
    {
        // A NaN must go before the clamp: it would compare false in ApplyUntil, and neither it nor
        // anything queued behind it would be applied.
        if (std::isnan(event.time))
            event.time = time.UnscaledTime();
        // With the last input applied at 10.0 and the frame at 10.016, times 9.99 and 10.02 become
        // 10.0 and 10.016. The inner max keeps the upper bound from falling below the floor, which
        // std::clamp does not allow.
        event.time = std::clamp(event.time, floor, std::max(floor, time.UnscaledTime()));
        floor = event.time;
    }
}

// Can be called several times a frame with growing times, because m_next keeps the place. With
// inputs at 1.0 and 1.2, a call for 1.1 applies the first and leaves the second for a later call.
void InputState::ApplyUntil(double unscaledTime, TimeState& time)
{
    for (; m_next < m_processing.size() && m_processing[m_next].time <= unscaledTime; ++m_next)
    {
        const Queued& event = m_processing[m_next];
        time.AtMoment(time.ScaledTimeAt(event.time), event.time, [this, &event] {
            // Raised before Apply, so listeners still see the state as it was before this input.
            InputDue.Raise();
            Apply(event);
        });
        m_lastApplied = event.time;
    }
}

void InputState::ApplyRest(TimeState& time)
{
    // Infinity lets every remaining input through, whatever its time.
    ApplyUntil(std::numeric_limits<double>::infinity(), time);
    m_processing.clear();
    m_next = 0;
}

bool InputState::IsBackKey(KeyCode key) const
{
    return std::find(m_backKeys.begin(), m_backKeys.end(), key) != m_backKeys.end();
}

bool InputState::GetBackDown() const
{
    return std::any_of(m_backKeys.begin(), m_backKeys.end(), [this](KeyCode key) { return GetKeyDown(key); });
}

bool InputState::GetBackUp() const
{
    return std::any_of(m_backKeys.begin(), m_backKeys.end(), [this](KeyCode key) { return GetKeyUp(key); });
}

bool InputState::IsShortcut(KeyCode key) const
{
    if (key >= KeyCode::F1 && key <= KeyCode::F12)
        return true;
    // Alt itself is not a shortcut, but any other key pressed while either Alt is held is one.
    const bool alt = key == KeyCode::LeftAlt || key == KeyCode::RightAlt;
    return !alt && (GetKey(KeyCode::LeftAlt) || GetKey(KeyCode::RightAlt));
}

void InputState::Uncover()
{
    // Takes off one cover per call; at zero an extra call changes nothing.
    if (m_covers > 0)
        --m_covers;
}

void InputState::Apply(const Queued& event)
{
    switch (event.kind)
    {
    case Kind::KeyDown:
        // Repeated downs of a key already held are ignored, so holding a key gives one press.
        if (!m_held[Index(event.key)])
        {
            if (IsCovered() && !IsShortcut(event.key))
            {
                // Remembered so that the release is swallowed as well; otherwise GetKeyUp would
                // report a key whose press nobody saw.
                m_dropped[Index(event.key)] = true;
                break;
            }
            m_held[Index(event.key)] = true;
            if (IsShortcut(event.key))
            {
                // A shortcut counts as held but sets neither the down flag nor m_anyKeyDown, and
                // KeyPressed is not raised for it.
                ShortcutPressed.Raise(event.key);
                break;
            }
            m_down[Index(event.key)] = true;
            m_anyKeyDown = true;
            KeyPressed.Raise(event.key);
        }
        break;
    case Kind::KeyUp:
        // The exchange reads the mark and clears it in one step, so one dropped press swallows one
        // release.
        if (std::exchange(m_dropped[Index(event.key)], false))
            break;
        m_held[Index(event.key)] = false;
        m_up[Index(event.key)] = true;
        break;
    case Kind::PointerDown:
    {
        m_pointerPosition = event.position;
        if (IsCovered())
        {
            // Only the left button is marked, since releases of the others are ignored anyway. The
            // or keeps an earlier mark when another button is pressed.
            m_pointerDropped = m_pointerDropped || event.button == PointerButton::Left;
            break;
        }
        m_lastPressButton = event.button;
        const PointerEventData data{event.position, event.pointerId, event.button, event.source};
        // The topmost target is chosen before it is asked about the button, so one that refuses it
        // still hides those beneath.
        if (event.button != PointerButton::Left)
        {
            // Not a tap: only a target that takes this button hears of it, and nothing is held.
            if (IPointerTarget* target = TargetAt(event.position); target != nullptr && target->AcceptsButton(event.button))
                target->OnPointerDown(data);
            break;
        }
        // Set before the target and PointerPressed are called, so handlers that poll the pointer
        // already find it down.
        m_pointerHeld = true;
        m_pointerDown = true;
        if (IPointerTarget* target = TargetAt(event.position))
            target->OnPointerDown(data);
        PointerPressed.Raise(data);
        break;
    }
    case Kind::PointerUp:
        // A left press made before the cover has no mark, so its release still counts while
        // covered and the pointer does not stay held.
        if (event.button != PointerButton::Left || std::exchange(m_pointerDropped, false))
            break;
        m_pointerHeld = false;
        m_pointerUp = true;
        m_pointerPosition = event.position;
        break;
    case Kind::PointerMove:
        m_pointerPosition = event.position;
        break;
    case Kind::Wheel:
        if (!IsCovered())
            m_wheel += event.wheel;
        break;
    }
}

void InputState::AddTarget(IPointerTarget& target)
{
    // A target is listed once, and its place in the list settles ties in TargetAt. The list does
    // not own it, so it must be removed before it is destroyed.
    if (std::find(m_targets.begin(), m_targets.end(), &target) == m_targets.end())
        m_targets.push_back(&target);
}

void InputState::RemoveTarget(IPointerTarget& target) { std::erase(m_targets, &target); }

IPointerTarget* InputState::TargetAt(Vector2 screenPosition) const
{
    IPointerTarget* best = nullptr;
    int bestOrder = 0;
    for (IPointerTarget* target : m_targets)
    {
        if (!target->HitTest(screenPosition))
            continue;
        const int order = target->PointerOrder();
        // Equal orders go to the target added later: of hits with orders 1, 3 and 3, the last
        // wins. Testing for no best yet lets a negative order win too.
        if (!best || order >= bestOrder)
        {
            best = target;
            bestOrder = order;
        }
    }
    return best;
}

bool Input::GetKey(KeyCode key) { return State().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
bool Input::AnyKeyDown() { return State().AnyKeyDown(); }
bool Input::GetBackDown() { return State().GetBackDown(); }
bool Input::GetBackUp() { return State().GetBackUp(); }
bool Input::GetPointerDown() { return State().GetPointerDown(); }
bool Input::GetPointer() { return State().GetPointer(); }
bool Input::GetPointerUp() { return State().GetPointerUp(); }
Vector2 Input::PointerPosition() { return State().PointerPosition(); }
InputState& Input::State() { return Application::Current().GetInput(); }
} // namespace Engine
