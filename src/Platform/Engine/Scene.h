/*
 * Owns game objects in creation order and offers lookups over them. New objects pass through
 * Adopt, which stores them and links the parent. A destroyed object stays in the list until
 * PurgeDestroyed runs, so the lookups skip it, whereas Objects() still includes it. Pointers
 * handed out own nothing and dangle once their object has been purged.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/GameObject.h"

namespace Engine
{
// A loaded scene: a named set of objects destroyed together.
class Scene
{
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_name; }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Creates an object whose transform comes from the factory (for example a UI rectangle).
    template <class TransformFactory>
    GameObject& CreateObjectWith(std::string name, Transform* parent, TransformFactory&& makeTransform)
    {
        auto object = std::make_unique<GameObject>(*this, std::move(name), std::forward<TransformFactory>(makeTransform));
        return Adopt(std::move(object), parent);
    }

    std::vector<GameObject*> RootObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return m_objects; }
    GameObject* Find(const std::string& name) const;

    // Returns the match on the earliest created object, or null. Objects inactive in the hierarchy
    // count only with includeInactive.
    template <class T>
    T* FindComponent(bool includeInactive = false) const
    {
        for (const auto& object : m_objects)
        {
            if (object->IsDestroyed() || (!includeInactive && !object->ActiveInHierarchy()))
                continue;
            if (T* found = object->GetComponent<T>())
                return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const
    {
        std::vector<T*> found;
        for (const auto& object : m_objects)
        {
            if (object->IsDestroyed() || (!includeInactive && !object->ActiveInHierarchy()))
                continue;
            for (T* component : object->GetComponents<T>())
                found.push_back(component);
        }
        return found;
    }

private:
    // Purging frees objects that callers may still hold pointers to, so only these friends and
    // Scene itself can start it.
    friend class Application;
    friend class SceneManager;

    GameObject& Adopt(std::unique_ptr<GameObject> object, Transform* parent);
    // Removes objects marked destroyed, running their last lifecycle calls.
    void PurgeDestroyed();
    void DestroyAllNow();

    std::string m_name;
    // Held by pointer so that the references CreateObject returns survive growth of the vector.
    std::vector<std::unique_ptr<GameObject>> m_objects;
};
} // namespace Engine
