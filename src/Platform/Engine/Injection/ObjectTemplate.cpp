/*
 * Creates an object under a parent or as a scene root, then runs the stored build function on it;
 * both ways in share the same Build step.
 */
#include "Platform/Engine/Injection/ObjectTemplate.h"

#include <stdexcept>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"

namespace Engine
{
GameObject& ObjectTemplate::Instantiate(Transform& parent) const
{
    return Build(parent.GetGameObject().GetScene().CreateObject(m_name, &parent));
}

GameObject& ObjectTemplate::Instantiate(Scene& scene) const { return Build(scene.CreateObject(m_name)); }

GameObject& ObjectTemplate::Build(GameObject& object) const
{
    if (!m_build)
    {
        // The object is already in the scene at this point, so it is destroyed before the throw.
        GameObject::Destroy(&object);
        throw std::logic_error("Cannot instantiate an empty object template");
    }
    m_build(object);
    return object;
}
} // namespace Engine
