#pragma once
#include "Common/Event.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Input.h"

namespace Moltrask
{
using PointerEvent = Event<const Engine::PointerEventData&>;

// Relays every press on its screen area, at the moment of touching. The area is a rectangle in
// window pixels; until one is set it covers the whole window.
class PointerDownHandler : public Engine::Component, public Engine::IPointerTarget
{
public:
    void SetScreenRect(Engine::Vector2 min, Engine::Vector2 max);
    void SetPointerOrder(int order) { m_order = order; }

    bool HitTest(Engine::Vector2 screenPosition) const override;
    int PointerOrder() const override { return m_order; }
    void OnPointerDown(const Engine::PointerEventData& data) override { PointerDown.Raise(data); }

    PointerEvent PointerDown;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_wholeScreen = true;
    Engine::Vector2 m_min;
    Engine::Vector2 m_max;
    int m_order = 0;
};
} // namespace Moltrask
