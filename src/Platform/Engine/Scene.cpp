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
    // Indexed: an OnDestroy may create objects or components.
    for (std::size_t i = 0; i < m_objects.size(); ++i)
        m_objects[i]->FinalizeDestroyedComponents();
    std::erase_if(m_objects, [](const auto& o) { return o->IsDestroyed(); });
}

void Scene::DestroyAllNow()
{
    for (const auto& object : m_objects)
        object->MarkDestroyed();
    // Last made, first told: objects made later (pooled ones, made during play) lean on earlier
    // ones, such as the scene context whose container holds their services. Every OnDestroy runs
    // before any object goes, so services torn down last still find the components they watch.
    for (std::size_t i = m_objects.size(); i-- > 0;)
        m_objects[i]->FinalizeDestroyedComponents();
    PurgeDestroyed();
}
} // namespace Engine
