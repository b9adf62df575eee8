#pragma once
#include "Platform/Engine/Injection/Installer.h"

namespace Engine
{
class Scene;
}

namespace Moltrask
{
class RoutineRunner;
}

namespace Zarnith
{
// Reads the skins' pictures from the shipped bundles before any screen shows a skin, and keeps
// the bundles at the screens' disposal.
class SkinPicturesInstaller final : public Engine::IInstaller
{
public:
    explicit SkinPicturesInstaller(Engine::Scene& scene);

    void InstallBindings(Engine::Container& container) override;

private:
    Moltrask::RoutineRunner& m_runner;
};
} // namespace Zarnith
