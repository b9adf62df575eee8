#pragma once
#include "Platform/Engine/Injection/Installer.h"

namespace Engine
{
class Scene;
}

namespace Zarnith
{
class DataConsentPopup;
class TutorialPopup;
class UnlockedSkinPopup;

// The game-wide dialogs of the menus, made in the "Game" scene: the data-consent question, the
// tutorial (with the system that shows it once, when the game opens into its screens) and the
// unlocked-skin popup with the queue of skins it presents after a run.
class MenuPopupsInstaller final : public Engine::IInstaller
{
public:
    MenuPopupsInstaller(Engine::Scene& scene, bool showTutorial);

    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Scene& m_scene;
    DataConsentPopup* m_dataConsent = nullptr;
    TutorialPopup* m_tutorial = nullptr;
    UnlockedSkinPopup* m_unlockedSkin = nullptr;
};
} // namespace Zarnith
