/*
 * Turns a component's flags into its lifecycle callbacks. SetEnabled and Destroy change a flag and
 * call RefreshActivation, which compares the wanted state with the one last reported and runs
 * Awake, OnEnable or OnDisable to close the gap. Start has its own once-only flag, and OnDestroy
 * is left to the purge that Destroy schedules.
 */
#include "Platform/Engine/Component.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"

namespace Engine
{
Transform& Component::GetTransform() const { return m_gameObject->GetTransform(); }

void Component::SetEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    RefreshActivation();
}

bool Component::IsActiveAndEnabled() const
{
    return m_enabled && m_awake && !m_destroyed && m_gameObject->ActiveInHierarchy();
}

void Component::Destroy(Component* component)
{
    if (!component || component->m_destroyed)
        return;
    component->m_destroyed = true;
    GameObject::HierarchyChanged();
    component->m_lifetime.End();
    // m_destroyed is already set, so this can lead to OnDisable but not to a first Awake.
    component->RefreshActivation();
    Application::Current().ScheduleComponentPurge();
}

void Component::RefreshActivation()
{
    const bool objectActive = !m_destroyed && m_gameObject->ActiveInHierarchy();
    if (objectActive && !m_awake)
    {
        // Set before the callback, so that a SetEnabled call inside Awake, which comes back here,
        // does not run Awake twice.
        m_awake = true;
        if (Application* application = Application::TryCurrent())
            application->ComponentAwoke(*this);
        Application::Guard([this] { Awake(); });
    }
    // m_enabled and m_destroyed are read after Awake, so a component that disables or destroys
    // itself there gets no OnEnable.
    const bool shouldBeEnabled = objectActive && m_enabled && m_awake && !m_destroyed;
    if (shouldBeEnabled && !m_enabledCalled)
    {
        m_enabledCalled = true;
        Application::Guard([this] { OnEnable(); });
    }
    else if (!shouldBeEnabled && m_enabledCalled)
    {
        m_enabledCalled = false;
        Application::Guard([this] { OnDisable(); });
    }
}

void Component::RunStartIfNeeded()
{
    if (m_started)
        return;
    m_started = true;
    Application::Guard([this] { Start(); });
}
} // namespace Engine
