#pragma once
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Event.h"

namespace Engine
{
class Window;
}

namespace Zarnith
{
// Keeps the window's fullscreen state and windowed geometry in the preferences as they change,
// whoever changed them (a hotkey, the settings, the desktop), so the next start restores them.
class WindowPreferenceKeeper final : public Engine::Component
{
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Window* m_window = nullptr;
    Engine::EventToken m_fullscreen;
    Engine::EventToken m_geometry;
};
} // namespace Zarnith
