#pragma once
#include "Platform/Engine/Injection/Installer.h"

namespace Engine
{
class Scene;
}

namespace Zarnith
{
// What every screen's buttons and decorations get from the game-wide container, added to a
// screen scene's context after its own installers: each button (popups' included, shown or not)
// plays the button sound and punches when pressed, each floating decoration floats.
class ScreenEffectsInstaller final : public Engine::IInstaller
{
public:
    explicit ScreenEffectsInstaller(Engine::Scene& scene) : m_scene(scene) {}

    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Scene& m_scene;
};
} // namespace Zarnith
