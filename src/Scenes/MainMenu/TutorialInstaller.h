#pragma once
#include "Platform/Engine/Injection/Installer.h"

namespace Engine
{
class Scene;
}

namespace Zarnith
{
class TutorialSystem;

// The main menu shows the game-wide tutorial to a new player as it opens.
class TutorialInstaller final : public Engine::IInstaller
{
public:
    explicit TutorialInstaller(Engine::Scene& scene);

    void InstallBindings(Engine::Container& container) override;

private:
    TutorialSystem* m_system = nullptr;
};
} // namespace Zarnith
