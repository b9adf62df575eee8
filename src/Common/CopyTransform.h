#pragma once
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace Engine
{
class Transform;
}

namespace Moltrask
{
// Moves a target object to the world position of a followed object plus an offset, every frame.
class CopyTransform : public Engine::Component
{
public:
    Engine::Transform* Parent() const { return m_parent; }
    void SetParent(Engine::Transform* parent);
    Engine::Transform* Target() const { return m_target; }
    void SetTarget(Engine::Transform* target);
    Engine::Vector3 Offset() const { return m_offset; }
    void SetOffset(const Engine::Vector3& offset) { m_offset = offset; }

protected:
    void OnEnable() override;
    void Update() override { Follow(); }

private:
    void Follow();

    Engine::Transform* m_parent = nullptr;
    Engine::Transform* m_target = nullptr;
    Engine::Vector3 m_offset;
};
} // namespace Moltrask
