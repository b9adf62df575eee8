#pragma once
#include "Platform/Engine/Component.h"

namespace Engine
{
class Transform;
}

namespace Moltrask
{
// Keeps its own object at the world position of a followed object, whatever its local offset.
class Parented : public Engine::Component
{
public:
    Engine::Transform* Parent() const { return m_parent; }
    void SetParent(Engine::Transform* parent);

protected:
    void OnEnable() override;
    void Update() override { Follow(); }

private:
    void Follow();

    Engine::Transform* m_parent = nullptr;
    Engine::Transform* m_transform = nullptr;
};
} // namespace Moltrask
