/*
 * Places the target when either reference changes to a non-null one, and again on each update; a
 * new offset waits for the next of these.
 */
#include "Common/CopyTransform.h"

#include "Platform/Engine/Transform.h"

namespace Moltrask
{
void CopyTransform::SetParent(Engine::Transform* parent)
{
    if (parent == m_parent)
        return;
    m_parent = parent;
    if (m_parent)
        Follow();
}

void CopyTransform::SetTarget(Engine::Transform* target)
{
    if (target == m_target)
        return;
    m_target = target;
    if (m_target)
        Follow();
}

void CopyTransform::OnEnable()
{
    if (!m_parent)
        SetParent(GetTransform().Parent());
    // Once switched off here, a parent assigned later moves the target once but does not enable
    // the component again.
    if (!m_parent)
        SetEnabled(false);
}

void CopyTransform::Follow()
{
    if (m_parent && m_target)
        m_target->SetPosition(m_parent->Position() + m_offset);
}
} // namespace Moltrask
