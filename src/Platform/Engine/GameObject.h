#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Transform.h"

namespace Engine
{
class Scene;

// A named object of a scene with a transform and components. Scenes own their objects.
class GameObject
{
public:
    GameObject(Scene& scene, std::string name);
    // For objects whose transform is a derived kind (a UI rectangle); the factory receives the object.
    template <class TransformFactory>
    GameObject(Scene& scene, std::string name, TransformFactory&& makeTransform)
        : m_name(std::move(name)), m_scene(&scene), m_transform(makeTransform(*this))
    {
    }
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    Scene& GetScene() const { return *m_scene; }
    Transform& GetTransform() const { return *m_transform; }
    template <class T>
    T& GetTransformAs() const { return static_cast<T&>(*m_transform); }

    bool ActiveSelf() const { return m_activeSelf; }
    // Remembered until the structure changes (see StructureVersion).
    bool ActiveInHierarchy() const;
    // Changes whenever an object is activated, deactivated or destroyed, gets another parent or
    // another place among its siblings, or gains or loses a component: what a walk over the
    // objects finds is the same while it stays.
    static std::uint64_t StructureVersion() { return s_hierarchyEpoch.load(std::memory_order_relaxed); }
    // Called by whatever makes such a change.
    static void HierarchyChanged() { s_hierarchyEpoch.fetch_add(1, std::memory_order_relaxed); }
    void SetActive(bool active);
    bool IsDestroyed() const { return m_destroyed; }
    // Ends when the object is marked destroyed; tasks, tweens and waits tied to it stop then.
    const Lifetime& GetLifetime() const { return m_lifetime; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }

    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : m_components)
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->m_destroyed)
                return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& component : m_components)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->m_destroyed)
                found.push_back(typed);
        return found;
    }

    // Depth first, this object first; inactive objects are searched only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (T* own = GetComponent<T>())
            return own;
        for (Transform* child : m_transform->Children())
            if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        for (T* own : GetComponents<T>())
            out.push_back(own);
        for (Transform* child : m_transform->Children())
            child->GetGameObject().GetComponentsInChildren<T>(out, includeInactive);
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // Destroys the object and its children at the end of the frame.
    static void Destroy(GameObject* object);

private:
    friend class Scene;
    friend class Component;
    friend class Application;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActivation();
    void MarkDestroyed();
    void DestroyComponentNow(Component& component);
    void FinalizeDestroyedComponents();

    std::string m_name;
    Scene* m_scene;
    std::unique_ptr<Transform> m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_activeSelf = true;
    bool m_destroyed = false;
    // Every frame asks each component's object; a walk up the hierarchy each time is most of a
    // headless step's cost. Several games may run on threads of their own, hence the atomic.
    static inline std::atomic<std::uint64_t> s_hierarchyEpoch{1};
    mutable std::uint64_t m_activeEpoch = 0;
    mutable bool m_activeInHierarchy = false;
    Lifetime m_lifetime;
};
} // namespace Engine
