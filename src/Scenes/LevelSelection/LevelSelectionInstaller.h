#pragma once
#include <functional>
#include <memory>

#include "Gameplay/Levels/Level.h"
#include "Platform/Engine/Injection/Installer.h"

namespace Engine
{
class RectTransform;
class Scene;
} // namespace Engine

namespace Zarnith
{
class LevelButton;
class LevelPopup;
class PracticePopup;
class LevelSelectionController;
class ProgressBar;
class SkinCategoryButton;

// The level selection's composition: its settings, the pool of level buttons and the wiring of
// the screen's components to the game-wide services.
class LevelSelectionInstaller final : public Engine::IInstaller
{
public:
    struct Objects
    {
        Engine::Scene* scene = nullptr;
        LevelSelectionController* controller = nullptr;
        LevelPopup* popup = nullptr;
        PracticePopup* practicePopup = nullptr;
        ProgressBar* progressBar = nullptr;
        SkinCategoryButton* normalModeButton = nullptr;
        SkinCategoryButton* spiralModeButton = nullptr;
        // Makes one level button under the container.
        std::function<LevelButton&()> makeButton;
        Level::Settings levelSettings;
    };

    explicit LevelSelectionInstaller(Objects objects) : m_objects(std::move(objects)) {}

    void InstallBindings(Engine::Container& container) override;

private:
    Objects m_objects;
};
} // namespace Zarnith
