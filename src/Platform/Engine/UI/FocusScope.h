#pragma once
#include <vector>

#include "Platform/Engine/Component.h"

namespace Engine
{
class Transform;

// Keeps the keyboard focus inside its subtree while it is enabled: a dialog over a screen. When
// several are enabled, the one enabled last (the top dialog) holds the focus.
class FocusScope : public Component
{
public:
    static const FocusScope* Current() { return s_enabled.empty() ? nullptr : s_enabled.back(); }
    // The transform is this scope's object or below it.
    bool Contains(const Transform& transform) const;
    // A screen whose arrows and Space are keys of its own (a composer's cursor and pause): the
    // focus then moves with Tab alone and Return alone presses the focused button.
    void SetOwnsArrowsAndSpace(bool owns) { m_ownsArrowsAndSpace = owns; }
    bool OwnsArrowsAndSpace() const { return m_ownsArrowsAndSpace; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<FocusScope*> s_enabled;
    bool m_ownsArrowsAndSpace = false;
};
} // namespace Engine
