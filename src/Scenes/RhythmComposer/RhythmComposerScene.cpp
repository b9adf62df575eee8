/*
 * Builds the rhythm composer's scene: the shared composer layout, a controller on its root, and
 * two rows of buttons made from a table. A press goes through a member function pointer straight
 * to the controller, which holds the display, id input and status fields. The installer comes last
 * because it needs both the controller and the layout's overlay.
 */
#include "Scenes/RhythmComposer/RhythmComposerScene.h"

#include <memory>

#include "DeveloperTools/ComposerButton.h"
#include "DeveloperTools/RhythmComposerController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/SceneContext.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Scenes/Common/ComposerLayout.h"
#include "Scenes/Common/ScreenLook.h"
#include "Scenes/RhythmComposer/RhythmComposerInstaller.h"

namespace Zarnith
{
void RhythmComposerScene::Register(Engine::SceneManager& scenes)
{
    scenes.Register(kName, [](Engine::Scene& scene) { Build(scene); });
}

void RhythmComposerScene::Build(Engine::Scene& scene)
{
    auto& context = scene.CreateObject("RhythmComposerContext").AddComponent<Engine::SceneContext>();
    const ComposerLayout::Parts parts = ComposerLayout::Build(
        scene, "Rhythm composer", "Rhythm id",
        "Z enemy  ·  X bonus  ·  Space pause  ·  Shift replaces  ·  arrows or WASD move  ·  Backspace / Delete remove");
    auto& controller = parts.root->GetGameObject().AddComponent<RhythmComposerController>();
    controller.SetFields(*parts.display, parts.idInput, parts.status);

    struct Action
    {
        const char* name;
        const char* label;
        // Null here does not mean an inactive button: a named entry without a call moves the
        // cursor to 0.
        void (RhythmComposerController::*call)();
        Engine::Color color;
    };
    // The second row has four actions, so an entry with a null name pads it to five and the loop
    // skips it.
    const Action rows[2][5] = {
        {{"Enemy", "Enemy", &RhythmComposerController::AddEnemy, Engine::Color::FromHex(0xE5484D)},
         {"Bonus", "Bonus", &RhythmComposerController::AddBonus, ScreenLook::kGold.WithAlpha(0.85f)},
         {"Pause", "Pause", &RhythmComposerController::AddPause, ScreenLook::kButton},
         {"Rewind", "Start", nullptr, ScreenLook::kButton},
         {"Clear", "Clear", &RhythmComposerController::Clear, ScreenLook::kButton}},
        {{"Save", "Save", &RhythmComposerController::Save, ScreenLook::kAccent},
         {"Load", "Load", &RhythmComposerController::Load, ScreenLook::kButton},
         {"ComposeLevel", "Level", &RhythmComposerController::ComposeLevel, ScreenLook::kAccent},
         {"Play", "Play", &RhythmComposerController::Play, ScreenLook::kAccent},
         {nullptr, nullptr, nullptr, ScreenLook::kButton}}};
    for (int row = 0; row < 2; ++row)
    {
        for (int i = 0; i < 5; ++i)
        {
            const Action& action = rows[row][i];
            if (action.name == nullptr)
                continue;
            // Centres run from 140 to 940 in steps of 200, so buttons 190 wide stand 10 apart; the
            // first row is at 520 and the second at 320.
            ComposerButton& button = ComposerLayout::AddButton(
                scene, parts, action.name, action.label, {140.0f + 200.0f * static_cast<float>(i), row == 0 ? 520.0f : 320.0f},
                {190, 140}, action.color);
            // The pointer is copied into the lambda, since the table is a local of Build and is
            // gone before a press. The controller is captured by reference and has to outlive the
            // button.
            if (action.call != nullptr)
                button.LeftClick.Add([&controller, call = action.call] { (controller.*call)(); });
            else
                button.LeftClick.Add([&controller] { controller.SetCursor(0); });
        }
    }
    context.AddInstaller(std::make_unique<RhythmComposerInstaller>(controller, *parts.overlay));
}
} // namespace Zarnith
