#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "Flow/CalibrationController.h"
#include "Harnesses/ScreenDriver.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/Audio/Mixer.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Sdl/SdlAudioDevice.h"
#include "Scenes/Calibration/CalibrationScene.h"
#include "Scenes/Settings/SettingsScene.h"
#include "Support/PlayableGame.h"

using namespace Zarnith;

namespace
{
constexpr double kBeat = CalibrationController::kBeatSeconds;

std::string TextOf(Engine::Scene& scene, const char* name)
{
    return scene.Find(name)->GetComponent<Engine::Text>()->GetText();
}

// How the click goes unheard: SDL's driver of that name (one that plays to nobody, or none that
// opens), or no device at all and the effects volume at 0.
struct Silence
{
    const char* what;
    std::optional<std::string> driver;
    int effectsVolume = 100;
};
} // namespace

// With no click to hear, the check says so and offers the flash alone: 24 taps on the flashes
// store the visual offset beyond the input offset, which stays as it was.
TEST(CalibrationScene, WithoutSoundOnlyTheFlashIsOfferedAndTheInputOffsetIsKept)
{
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::optional<std::string> driverBefore = before != nullptr ? std::optional<std::string>(before) : std::nullopt;
    for (const Silence& silence : {Silence{"SDL's dummy driver", "dummy"}, Silence{"no driver that opens", "no-such-driver"},
                                   Silence{"the effects volume at 0", std::nullopt, 0}})
    {
        SCOPED_TRACE(silence.what);
        GameLaunch launch;
        launch.screen = GameActivity::MainMenu;
        launch.overlay = SettingsScene::kName;
        TestSupport::PlayableGame game(launch, false, [&] {
            Preferences::SetInputOffset(0.03);
            Preferences::SetEffectsVolume(silence.effectsVolume);
        });
        const double inputOffset = Preferences::InputOffset();
        TestSupport::FrameDriver& driver = game.Driver();
        driver.Frames(3);
        Engine::Mixer& mixer = driver.App().GetService<Engine::Mixer>();
        std::optional<Engine::SdlAudioDevice> device;
        if (silence.driver)
        {
            setenv("SDL_AUDIODRIVER", silence.driver->c_str(), 1);
            device.emplace(mixer);
            EXPECT_EQ(device->Open(), *silence.driver == "dummy");
        }
        EXPECT_EQ(mixer.IsOutputAudible(), !silence.driver);

        ScreenDriver screen(driver.App());
        ASSERT_TRUE(screen.Press("Recalibrate"));
        driver.Frames(3);
        Engine::Scene* calibration = driver.App().GetSceneManager().GetScene(CalibrationScene::kName);
        ASSERT_NE(calibration, nullptr);
        EXPECT_EQ(TextOf(*calibration, "StepText"), "No sound: watch only");
        EXPECT_NE(TextOf(*calibration, "InstructionText").find("No sound"), std::string::npos);

        // A key 0.11 s after each flash, from the first one the step can take.
        Engine::InputState& input = driver.App().GetInput();
        int beat = static_cast<int>(std::ceil((Engine::Time::State().UnscaledTime() + 1.2) / kBeat));
        for (int taps = 0; taps < 24; ++taps, ++beat)
        {
            input.QueueKeyDown(Engine::KeyCode::K);
            driver.Frame(beat * kBeat + 0.11 - Engine::Time::State().UnscaledTime());
            input.QueueKeyUp(Engine::KeyCode::K);
            driver.Frame(0.05);
        }
        EXPECT_EQ(TextOf(*calibration, "StepText"), "Done");
        EXPECT_EQ(Preferences::InputOffset(), inputOffset);
        EXPECT_NEAR(Preferences::VisualOffset(), 0.08, 0.0015);

        // Starting over offers the flash alone again.
        ASSERT_TRUE(screen.Press("StartOver"));
        driver.Frames(2);
        EXPECT_EQ(TextOf(*calibration, "StepText"), "No sound: watch only");
        device.reset();
    }
    if (driverBefore)
        setenv("SDL_AUDIODRIVER", driverBefore->c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}
