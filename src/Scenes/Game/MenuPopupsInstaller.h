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
// tutorial (the main menu shows it to a new player) and the unlocked-skin popup with the queue of
// skins it presents after a run.
class MenuPopupsInstaller final : public Engine::IInstaller
{
public:
    explicit MenuPopupsInstaller(Engine::Scene& scene);

    void InstallBindings(Engine::Container& container) override;

private:
    DataConsentPopup* m_dataConsent = nullptr;
    TutorialPopup* m_tutorial = nullptr;
    UnlockedSkinPopup* m_unlockedSkin = nullptr;
};
} // namespace Zarnith
