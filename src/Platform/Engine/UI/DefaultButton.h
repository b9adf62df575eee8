#pragma once
#include <vector>

#include "Platform/Engine/Component.h"

namespace Engine
{
class Button;

// Marks the button that Return or Space presses. When several are active, the one enabled last
// (the popup over the menu) takes the key.
class DefaultButton : public Component
{
public:
    static const DefaultButton* Current() { return s_enabled.empty() ? nullptr : s_enabled.back(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Button* m_button = nullptr;
    static inline std::vector<DefaultButton*> s_enabled;
};
} // namespace Engine
