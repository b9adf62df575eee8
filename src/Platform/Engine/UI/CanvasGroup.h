#pragma once
#include "Platform/Engine/Component.h"

namespace Engine
{
class Transform;

// Settings for a whole subtree: its alpha multiplies every colour below it; a non-interactable
// group disables its controls and lets the pointer through, as does one that does not block.
class CanvasGroup : public Component
{
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

    // Whether the pointer may reach something on this object (its own group included).
    bool PassesPointer() const { return !IsActiveAndEnabled() || (m_interactable && m_blocksRaycasts); }

    // Whether every enabled group from the transform up allows interaction.
    static bool AllowsInteraction(const Transform& transform);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};
} // namespace Engine
