#include "Platform/Engine/Scene.h"

#include <algorithm>

namespace Engine
{
Scene::~Scene() { DestroyAllNow(); }

GameObject& Scene::CreateObject(std::string name, Transform* parent)
{
    return Adopt(std::make_unique<GameObject>(*this, std::move(name)), parent);
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object, Transform* parent)
{
    GameObject& result = *object;
    m_objects.push_back(std::move(object));
    if (parent)
        result.GetTransform().SetParent(parent, false);
    return result;
}

std::vector<GameObject*> Scene::RootObjects() const
{
    std::vector<GameObject*> roots;
    for (const auto& object : m_objects)
        if (!object->IsDestroyed() && object->GetTransform().Parent() == nullptr)
            roots.push_back(object.get());
    return roots;
}

GameObject* Scene::Find(const std::string& name) const
{
    for (const auto& object : m_objects)
        if (!object->IsDestroyed() && object->Name() == name)
            return object.get();
    return nullptr;
}

void Scene::PurgeDestroyed()
{
    // Last made first, as a container disposes: the scene's composition root is usually made
    // first, so the services it owns outlive the components that subscribed to them. Indexed,
    // because an OnDestroy may create objects or components.
    for (std::size_t i = m_objects.size(); i-- > 0;)
        m_objects[i]->FinalizeDestroyedComponents();
    for (std::size_t i = m_objects.size(); i-- > 0;)
        if (m_objects[i]->IsDestroyed())
            m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(i));
}

void Scene::DestroyAllNow()
{
    for (const auto& object : m_objects)
        object->MarkDestroyed();
    // Every OnDestroy first (last made first), then the objects: the composition root's container
    // is disposed in its OnDestroy, and its services may still let go of the components they watch.
    PurgeDestroyed();
}
} // namespace Engine
