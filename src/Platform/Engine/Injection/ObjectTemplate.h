#pragma once
#include <functional>
#include <string>

namespace Engine
{
class GameObject;
class Scene;
class Transform;

// What an editor would keep as a prefab: a name and the code that gives a fresh object its
// components and children. Pools and bindings make their objects from one.
class ObjectTemplate
{
public:
    using Builder = std::function<void(GameObject&)>;

    ObjectTemplate() = default;
    ObjectTemplate(std::string name, Builder build) : m_name(std::move(name)), m_build(std::move(build)) {}

    const std::string& Name() const { return m_name; }

    // A new object under the parent, in the parent's scene.
    GameObject& Instantiate(Transform& parent) const;
    // A new root object of the scene.
    GameObject& Instantiate(Scene& scene) const;

private:
    GameObject& Build(GameObject& object) const;

    std::string m_name;
    Builder m_build;
};
} // namespace Engine
