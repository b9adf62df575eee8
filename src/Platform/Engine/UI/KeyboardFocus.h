#pragma once
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Tasks/Lifetime.h"

namespace Engine
{
class Button;
class FocusFrame;

// Keyboard use of every screen: Tab (Shift+Tab back) and the arrow keys move a visible focus
// between the interactable buttons on screen, Return or Space press the focused one. Inside a
// focus scope (a dialog) the focus stays in that scope; nothing moves while an input blocker is
// up. One such component in the long-lived scene serves every screen.
class KeyboardFocus : public Component
{
public:
    static constexpr Color kFrameColor{1.0f, 0.82f, 0.3f, 1.0f};

    // The focused button, or none.
    static Button* Focused();
    // Gives the focus to the button as the keys would, where the game has keyboard focus at all.
    static void FocusIfServed(Button* button);
    // Moves the focus as the keys would: to the next (or previous) button in reading order, or
    // to the nearest one in a direction.
    void MoveNext(bool backwards);
    void MoveToward(Vector2 direction);
    void Focus(Button* button);

protected:
    void Awake() override { s_current = this; }
    void Update() override;
    void OnDestroy() override;

private:
    // The buttons the focus may land on now, in reading order (top to bottom, left to right).
    std::vector<Button*> Candidates() const;
    // Drops a focus whose button has gone, left the scope or stopped being interactable.
    void Revalidate();
    FocusFrame& FrameOf(Button& button);

    Button* m_focused = nullptr;
    LifetimeToken m_focusedAlive;
    FocusFrame* m_frame = nullptr;
    static inline KeyboardFocus* s_current = nullptr;
};
} // namespace Engine
