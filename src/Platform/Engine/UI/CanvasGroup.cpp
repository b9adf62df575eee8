/*
 * Clamps a group's alpha to [0, 1] and decides interaction by climbing the parents, where one
 * enabled non-interactable group is enough to refuse and disabled groups are ignored.
 */
#include "Platform/Engine/UI/CanvasGroup.h"

#include "Platform/Engine/GameObject.h"

namespace Engine
{
void CanvasGroup::SetAlpha(float alpha) { m_alpha = Mathf::Clamp01(alpha); }

bool CanvasGroup::AllowsInteraction(const Transform& transform)
{
    for (const Transform* t = &transform; t; t = t->Parent())
        if (const auto* group = t->GetGameObject().GetComponent<CanvasGroup>();
            group && group->IsActiveAndEnabled() && !group->Interactable())
            return false;
    return true;
}
} // namespace Engine
