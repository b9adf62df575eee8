#pragma once
#include <functional>
#include <memory>

#include "Platform/Engine/Injection/Installer.h"

namespace Engine
{
class Scene;
class Sprite;
} // namespace Engine

namespace Zarnith
{
class SkinButton;
class SkinPopup;
class SkinSelectionController;

// The skins screen's composition: the pool of skin buttons and the wiring of the screen's
// components to the save, the skins and the game controller.
class SkinSelectionInstaller final : public Engine::IInstaller
{
public:
    struct Objects
    {
        Engine::Scene* scene = nullptr;
        SkinSelectionController* controller = nullptr;
        SkinPopup* popup = nullptr;
        // Makes one skin button under the grid, with the selection ring and the padlock.
        std::function<SkinButton&(const std::shared_ptr<const Engine::Sprite>& ring,
                                  const std::shared_ptr<const Engine::Sprite>& padlock)>
            makeButton;
    };

    explicit SkinSelectionInstaller(Objects objects) : m_objects(std::move(objects)) {}

    void InstallBindings(Engine::Container& container) override;

private:
    Objects m_objects;
};
} // namespace Zarnith
