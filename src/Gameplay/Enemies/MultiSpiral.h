#pragma once
#include <functional>
#include <vector>

#include "Platform/Engine/Component.h"

namespace Engine
{
class Transform;
}

namespace Zarnith
{
// Lays children evenly on an ellipse that turns by Arc and shrinks to the centre as the parameter
// runs from 0 to 10; once enabled it animates from StartParameter to ToParameter over Duration.
class MultiSpiral : public Engine::Component
{
public:
    using Easing = std::function<float(float)>;

    void SetChildren(std::vector<Engine::Transform*> children) { m_children = std::move(children); }
    float Width() const { return m_width; }
    void SetWidth(float width);
    float Height() const { return m_height; }
    void SetHeight(float height);
    float Arc() const { return m_arc; }
    void SetArc(float degrees);
    float Parameter() const { return m_parameter; }
    // Clamped to [0, 10].
    void SetParameter(float value);
    float StartParameter() const { return m_startParameter; }
    void SetStartParameter(float value) { m_startParameter = value; }
    float ToParameter() const { return m_toParameter; }
    void SetToParameter(float value) { m_toParameter = value; }
    float Duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }
    // Maps [0, 1] to a factor; linear until one is set.
    void SetEasing(Easing easing) { m_easing = std::move(easing); }

    void UpdateSpirals(float parameter);

protected:
    void OnEnable() override { m_elapsed = 0.0f; }
    void Update() override;

private:
    std::vector<Engine::Transform*> m_children;
    float m_width = 1.0f;
    float m_height = 1.0f;
    float m_arc = 0.0f;
    float m_parameter = 0.0f;
    float m_startParameter = 0.0f;
    float m_toParameter = 10.0f;
    float m_duration = 1.0f;
    Easing m_easing;
    float m_elapsed = 0.0f;
};
} // namespace Zarnith
