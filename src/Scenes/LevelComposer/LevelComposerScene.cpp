/*
 * Builds the composer screen in code: a controller on the layout's root, a button pair for each of
 * four corners, a row of commands and the context that installs services. The buttons keep no
 * level data; each click calls straight into the controller. The installer is added last because
 * it takes the controller and the overlay made earlier.
 */
#include "Scenes/LevelComposer/LevelComposerScene.h"

#include <memory>

#include "DeveloperTools/ComposerButton.h"
#include "DeveloperTools/ComposerController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/SceneContext.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Scenes/Common/ComposerLayout.h"
#include "Scenes/Common/ScreenLook.h"
#include "Scenes/LevelComposer/ComposerInstaller.h"

namespace Zarnith
{
void LevelComposerScene::Register(Engine::SceneManager& scenes)
{
    scenes.Register(kName, [](Engine::Scene& scene) { Build(scene); });
}

void LevelComposerScene::Build(Engine::Scene& scene)
{
    auto& context = scene.CreateObject("ComposerContext").AddComponent<Engine::SceneContext>();
    const ComposerLayout::Parts parts = ComposerLayout::Build(
        scene, "Level composer", "Level id",
        "Space pause  ·  arrows or WASD move  ·  Backspace / Delete remove  ·  click a corner: left adds, "
        "right adds to the selected move, middle pauses  ·  Shift+click adds to the selected move");
    auto& controller = parts.root->GetGameObject().AddComponent<ComposerController>();
    controller.SetFields(*parts.display, parts.idInput, parts.status);

    struct Corner
    {
        const char* name;
        const char* label;
        SpawnLocation location;
    };
    // The array's order gives the columns from left to right, and the loop below counts exactly
    // these four.
    const Corner corners[] = {{"TopLeft", "A", SpawnLocation::TopLeft},
                              {"TopRight", "B", SpawnLocation::TopRight},
                              {"BottomLeft", "C", SpawnLocation::BottomLeft},
                              {"BottomRight", "D", SpawnLocation::BottomRight}};
    const Engine::Color red = Engine::Color::FromHex(0xE5484D);
    for (int i = 0; i < 4; ++i)
    {
        const Corner& corner = corners[i];
        // Columns sit at 165, 415, 665 and 915; with buttons 230 wide, a step of 250 leaves 20
        // between them.
        const float x = 165.0f + 250.0f * static_cast<float>(i);
        for (const EnemyType type : {EnemyType::Bad, EnemyType::Good})
        {
            const bool enemy = type == EnemyType::Bad;
            // The object name is built from the corner and the caption from its letter: the first
            // pair is EnemyTopLeft, reading "Enemy A", and BonusTopLeft, reading "Bonus A".
            ComposerButton& button = ComposerLayout::AddButton(
                scene, parts, std::string(enemy ? "Enemy" : "Bonus") + corner.name,
                std::string(enemy ? "Enemy " : "Bonus ") + corner.label, {x, enemy ? 560.0f : 410.0f}, {230, 130},
                enemy ? red : ScreenLook::kGold.WithAlpha(0.85f));
            // Copied out so that the handlers hold a value; corner refers to a local array that is
            // gone when a click comes.
            const SpawnLocation location = corner.location;
            button.LeftClick.Add([&controller, type, location] { controller.AddFromClick(type, location); });
            button.RightClick.Add([&controller, type, location] { controller.Add(type, location, true); });
            button.MiddleClick.Add([&controller] { controller.AddPause(); });
        }
    }
    struct Action
    {
        const char* name;
        // A member function pointer lets one loop wire all five commands to the same controller.
        void (ComposerController::*call)();
    };
    const Action actions[] = {{"Pause", &ComposerController::AddPause},
                              {"Save", &ComposerController::Save},
                              {"Load", &ComposerController::Load},
                              {"Clear", &ComposerController::Clear},
                              {"Play", &ComposerController::Play}};
    for (int i = 0; i < 5; ++i)
    {
        // Save and Play stand out by their place in the table, 1 and 4, so a reordered table needs
        // these numbers changed.
        const bool accent = i == 1 || i == 4;
        ComposerButton& button = ComposerLayout::AddButton(scene, parts, actions[i].name, actions[i].name,
                                                           {140.0f + 200.0f * static_cast<float>(i), 260.0f}, {190, 130},
                                                           accent ? ScreenLook::kAccent : ScreenLook::kButton);
        button.LeftClick.Add([&controller, call = actions[i].call] { (controller.*call)(); });
    }
    context.AddInstaller(std::make_unique<ComposerInstaller>(controller, *parts.overlay));
}
} // namespace Zarnith
