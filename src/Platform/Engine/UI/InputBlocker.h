#pragma once
#include <limits>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Input.h"

namespace Engine
{
// While active, swallows every press anywhere on the screen (a popup that is still animating)
// and silences default buttons.
class InputBlocker : public Component, public IPointerTarget
{
public:
    static constexpr int kPointerOrder = std::numeric_limits<int>::max();

    bool HitTest(Vector2) const override { return true; }
    int PointerOrder() const override { return kPointerOrder; }
    void OnPointerDown(const PointerEventData&) override {}

    static bool AnyActive() { return s_activeCount > 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline int s_activeCount = 0;
};
} // namespace Engine
