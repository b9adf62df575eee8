/*
 * Snaps its object to the followed one on each update and as soon as a non-null parent is set.
 * Enabling falls back on the hierarchy parent, and without one the component disables itself.
 */
#include "Common/Parented.h"

#include "Platform/Engine/Transform.h"

namespace Moltrask
{
void Parented::SetParent(Engine::Transform* parent)
{
    if (parent == m_parent)
        return;
    m_parent = parent;
    if (m_parent)
        Follow();
}

void Parented::OnEnable()
{
    m_transform = &GetTransform();
    if (!m_parent)
        SetParent(m_transform->Parent());
    if (!m_parent)
        SetEnabled(false);
}

void Parented::Follow()
{
    // SetParent can lead here before OnEnable has stored the transform.
    if (!m_transform)
        m_transform = &GetTransform();
    if (m_parent)
        m_transform->SetPosition(m_parent->Position());
}
} // namespace Moltrask
