#pragma once
#include "Platform/Engine/Injection/Installer.h"

namespace Engine
{
class Scene;
}

namespace Zarnith
{
// The "Game" scene's advertising: the house-ad networks drawing in this scene, the compulsory
// video (a stand-in that never shows one where ads are off or unsupported, so the end of a run
// still reaches its buttons) and the banner, whose request builder and unit only it sees.
class AdsInstaller final : public Engine::IInstaller
{
public:
    explicit AdsInstaller(Engine::Scene& scene) : m_scene(scene) {}

    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Scene& m_scene;
};
} // namespace Zarnith
