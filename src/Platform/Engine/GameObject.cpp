/*
 * Owns an object's components and carries activation and destruction down the transform tree.
 * Destruction has two stages: MarkDestroyed flags the whole subtree and ends its lifetimes at
 * once, and FinalizeDestroyedComponents later runs the last callbacks. ActiveInHierarchy caches
 * its answer under the structure version, so code that changes the structure calls
 * HierarchyChanged before it refreshes activation.
 */
#include "Platform/Engine/GameObject.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Scene.h"

namespace Engine
{
GameObject::GameObject(Scene& scene, std::string name)
    : m_name(std::move(name)), m_scene(&scene), m_transform(std::make_unique<Transform>(*this))
{
}

GameObject::~GameObject()
{
    // Components go before the transform they may refer to.
    m_components.clear();
}

bool GameObject::ActiveInHierarchy() const
{
    const std::uint64_t epoch = StructureVersion();
    if (m_activeEpoch == epoch)
        return m_activeInHierarchy;
    // On a stale cache the question goes up the parents, each caching its own answer, and stops at
    // the first inactive object.
    bool active = m_activeSelf && !m_destroyed;
    if (active)
    {
        const Transform* parent = m_transform->Parent();
        active = parent == nullptr || parent->GetGameObject().ActiveInHierarchy();
    }
    m_activeInHierarchy = active;
    m_activeEpoch = epoch;
    return active;
}

void GameObject::SetActive(bool active)
{
    if (m_activeSelf == active)
        return;
    m_activeSelf = active;
    HierarchyChanged();
    RefreshActivation();
}

void GameObject::RefreshActivation()
{
    // Indices, with the size read on each turn, because a callback may attach a component and
    // reallocate the vector.
    for (std::size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->RefreshActivation();
    const auto& children = m_transform->Children();
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->GetGameObject().RefreshActivation();
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component& added = *component;
    // Set first, as registration and the callbacks below may already ask for the object.
    added.m_gameObject = this;
    m_components.push_back(std::move(component));
    HierarchyChanged();
    // Registered before the refresh, which may run Awake and report it to the application.
    if (Application* application = Application::TryCurrent())
        application->RegisterComponent(added);
    added.RefreshActivation();
}

void GameObject::Destroy(GameObject* object)
{
    if (!object || object->m_destroyed)
        return;
    object->MarkDestroyed();
    Application::Current().ScheduleComponentPurge();
}

void GameObject::MarkDestroyed()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    HierarchyChanged();
    m_lifetime.End();
    // The flags are set directly, without RefreshActivation, so OnDisable does not run here but in
    // DestroyComponentNow.
    for (const auto& component : m_components)
    {
        component->m_destroyed = true;
        component->m_lifetime.End();
    }
    const auto& children = m_transform->Children();
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->GetGameObject().MarkDestroyed();
}

void GameObject::FinalizeDestroyedComponents()
{
    for (std::size_t i = 0; i < m_components.size(); ++i)
        if (m_components[i]->m_destroyed)
            DestroyComponentNow(*m_components[i]);
    // Erased only after the loop, as erasing inside it would shift the indices. A destroyed object
    // keeps its components until its own destructor runs.
    if (!m_destroyed)
        std::erase_if(m_components, [](const auto& c) { return c->m_finalized; });
}

void GameObject::DestroyComponentNow(Component& component)
{
    if (component.m_finalized)
        return;
    component.m_destroyed = true;
    HierarchyChanged();
    component.m_lifetime.End();
    // Set before the callbacks, so that one leading back here cannot run OnDestroy twice.
    component.m_finalized = true;
    // OnDisable answers an OnEnable that ran, and OnDestroy an Awake; a component whose object was
    // never active gets neither.
    if (component.m_enabledCalled)
    {
        component.m_enabledCalled = false;
        Application::Guard([&component] { component.OnDisable(); });
    }
    if (component.m_awake)
        Application::Guard([&component] { component.OnDestroy(); });
    if (Application* application = Application::TryCurrent())
        application->UnregisterComponent(component);
}
} // namespace Engine
