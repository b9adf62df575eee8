#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>

#include "Flow/DailyRewardPopup.h"
#include "Flow/GameController.h"
#include "Harnesses/Scenario.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Resources/Resources.h"
#include "Scenes/Game/GameSettings.h"
#include "Scenes/Gameplay/DeathHold.h"
#include "Support/PlayableGame.h"
#include "Support/PresentedFrames.h"

namespace
{
enum class Screen
{
    Field,                // level 3 in play, nothing over it
    TutorialOverMenu,     // a new player's main menu: the tutorial popup over it
    PauseOverField,       // level 3 paused: the pause popup over the field
    ContinueOverField,    // survival lost: the continue offer over the field
    GameOverOverField,    // level 2 lost: the game-over popup over the field
    DailyRewardOverField  // level 3 before its first tap: the daily reward over the field
};

Zarnith::GameLaunch LaunchOf(Screen screen)
{
    Zarnith::GameLaunch launch;
    switch (screen)
    {
    case Screen::TutorialOverMenu:
        launch.screen = Zarnith::GameActivity::MainMenu;
        break;
    case Screen::ContinueOverField:
    {
        // Survival, with the house ads ready, so that a lost run is offered a continue.
        Zarnith::Scenario scenario;
        scenario.settings = Zarnith::Scenario::Json{{"Ads", {{"Placements", "Ready"}}},
                                                    {"CompulsoryAdSystem", {{"TimeBetweenAds", 200.0f}}}};
        launch.seed = 3u;
        launch.settingsText = scenario.SettingsText(*Engine::FileSystem::Default().ReadAll(
            Engine::Resources::Folder() / Zarnith::GameSettings::kFileName));
        break;
    }
    case Screen::GameOverOverField:
        launch.levelId = 2;
        break;
    case Screen::DailyRewardOverField:
        launch.levelId = 3;
        break;
    default:
        launch.levelId = 3;
        launch.autoplay = true;
    }
    return launch;
}

// Plays on until the run reaches the phase and its dialog has come (after the death's hold).
void RunUntil(TestSupport::PlayableGame& game, Zarnith::GameplayPhase phase)
{
    for (int frame = 0; frame < 120 * 60 && game.State().Phase() != phase; ++frame)
        game.Driver().Frame();
    game.Driver().RunFor(Zarnith::DeathHold::kHoldSeconds + 1.0);
}

// Screens' worth of blended triangles in the last frame's list: what the software renderer fills
// pixel by pixel, blending.
double BlendedScreens(Engine::Application& application)
{
    const Engine::RenderList& list = application.GetService<Engine::Renderer>().LastList();
    double area = 0.0;
    for (const Engine::DrawCommand& command : list.Commands())
    {
        if (command.blend != Engine::BlendState::Blended)
            continue;
        for (std::uint32_t i = 0; i + 3 <= command.indexCount; i += 3)
        {
            const auto at = [&](std::uint32_t k) {
                return list.Vertices()[command.firstVertex + list.Indices()[command.firstIndex + i + k]].position;
            };
            const Engine::Vector2 a = at(0), b = at(1), c = at(2);
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
        }
    }
    return area / (static_cast<double>(application.ScreenWidth()) * application.ScreenHeight());
}

struct Measured
{
    double meanMs = 0.0;
    double presentMs = 0.0; // of which in SDL's present, where the software renderer fills
    double blendedScreens = 0.0;
};

Measured MeanFrame(Screen screen, const char* renderDriver, int width)
{
    TestSupport::PlayableGame game(LaunchOf(screen), false, [screen] {
        if (screen == Screen::TutorialOverMenu)
            Zarnith::Preferences::SetTutorialSeen(false);
    });
    TestSupport::PresentedFrames presented(game.Driver(),
                                           TestSupport::PresentedFrames::Offscreen(renderDriver, width, width * 16 / 9));
    switch (screen)
    {
    case Screen::TutorialOverMenu:
        game.Driver().RunFor(2.0);
        break;
    case Screen::PauseOverField:
        game.Driver().RunFor(6.0);
        game.Driver().App().GetInput().QueueKeyDown(Engine::KeyCode::Pause);
        game.Driver().App().GetInput().QueueKeyUp(Engine::KeyCode::Pause);
        game.Driver().RunFor(1.0);
        break;
    case Screen::ContinueOverField:
        game.Driver().RunFor(1.0);
        game.Tap();
        RunUntil(game, Zarnith::GameplayPhase::MaybeContinue);
        break;
    case Screen::GameOverOverField:
        game.Tap();
        RunUntil(game, Zarnith::GameplayPhase::GameOver);
        break;
    case Screen::DailyRewardOverField:
        game.Driver().RunFor(2.0);
        game.Driver().App().GetSceneManager().GetScene(Zarnith::GameScene::kName)
            ->FindComponent<Zarnith::DailyRewardPopup>(true)
            ->Show(false);
        game.Driver().RunFor(1.0);
        break;
    default:
        game.Driver().RunFor(6.0);
    }
    presented.Frames(30);
    constexpr int kFrames = 240;
    double total = 0.0, present = 0.0;
    for (int i = 0; i < kFrames; ++i)
    {
        const TestSupport::FrameCost cost = presented.Frame();
        total += cost.milliseconds + cost.presentMilliseconds;
        present += cost.presentMilliseconds;
    }
    return {total / kFrames, present / kFrames, BlendedScreens(game.Driver().App())};
}

// The worst screens there are, a popup over the main menu and over the play field, against the
// plain field, each presented at the same size in the same run: "ratio" is the popup frame's mean
// over the field's.
void PopupAgainstField(benchmark::State& state, const char* renderDriver, Screen screen)
{
    const int width = static_cast<int>(state.range(0));
    Measured popup, field;
    for (auto _ : state)
    {
        popup = MeanFrame(screen, renderDriver, width);
        field = MeanFrame(Screen::Field, renderDriver, width);
    }
    state.counters["popup_ms"] = popup.meanMs;
    state.counters["field_ms"] = field.meanMs;
    state.counters["ratio"] = popup.meanMs / field.meanMs;
    state.counters["popup_present_ms"] = popup.presentMs;
    state.counters["field_present_ms"] = field.presentMs;
    state.counters["popup_blended_screens"] = popup.blendedScreens;
    state.counters["field_blended_screens"] = field.blendedScreens;
}
} // namespace

BENCHMARK_CAPTURE(PopupAgainstField, tutorial_over_menu_software, "software", Screen::TutorialOverMenu)
    ->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(PopupAgainstField, pause_over_field_software, "software", Screen::PauseOverField)
    ->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(PopupAgainstField, continue_over_field_software, "software", Screen::ContinueOverField)
    ->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(PopupAgainstField, game_over_over_field_software, "software", Screen::GameOverOverField)
    ->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(PopupAgainstField, daily_reward_over_field_software, "software", Screen::DailyRewardOverField)
    ->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(PopupAgainstField, tutorial_over_menu_opengl, "opengl", Screen::TutorialOverMenu)
    ->Arg(1080)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(PopupAgainstField, pause_over_field_opengl, "opengl", Screen::PauseOverField)
    ->Arg(1080)->Unit(benchmark::kMillisecond)->Iterations(1);
