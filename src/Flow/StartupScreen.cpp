#include "Flow/StartupScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Tasks/Delay.h"
#include "Platform/Engine/Tasks/FrameWaits.h"
#include "Platform/Engine/Tasks/OperationWait.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/Injection/SceneContext.h"

namespace Zarnith
{
// A duration of 1 s gives 1 × 0.5 × 50 = 25 steps; 0.5 s gives 12.5, which becomes 12.
int StartupScreen::StepCount(float fadeDuration)
{
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<double>(fadeDuration) * 0.5 * kStepsPerSecond));
}

float StartupScreen::StepValue(int step, int steps, bool fadeIn)
{
    // Dividing by steps - 1 makes 25 steps run from 0/24 to 24/24. A single step would divide by
    // zero, so it takes the end value.
    const float value = steps < 2 ? 1.0f : static_cast<float>(step) / static_cast<float>(steps - 1);
    return fadeIn ? value : 1.0f - value;
}

void StartupScreen::OnEnable()
{
    m_coveredInput = &Engine::Input::State();
    m_coveredInput->Cover();
}

void StartupScreen::OnDisable()
{
    // The input it covered, even while the application goes.
    if (m_coveredInput != nullptr)
        m_coveredInput->Uncover();
    m_coveredInput = nullptr;
}

// The task is started and not awaited; it carries on by itself over later frames.
void StartupScreen::Start() { (void)RunSequence(); }

Engine::Task<> StartupScreen::RunSequence()
{
    Engine::SceneManager& scenes = Engine::Application::Current().GetSceneManager();
    co_await Fade(*m_logoCanvas, true);
    co_await Engine::EndOfFrame();
    // Waiting for the load keeps the screen opaque until there is something behind it to reveal.
    co_await Engine::WaitFor(scenes.LoadSceneAsync(std::string(Engine::SceneContext::kGameSceneName)));
    co_await Engine::EndOfFrame();
    if (m_fadeLogoFirst)
        co_await Fade(*m_logoCanvas, false);
    co_await Fade(*m_canvas, false);
    scenes.UnloadSceneAsync(kSceneName);
}

Engine::Task<> StartupScreen::Fade(Engine::CanvasGroup& group, bool fadeIn)
{
    // A fade too short for two steps still ends on its end value. Steps keep to their own clock,
    // so frames longer than a step do not stretch the fade.
    const int steps = std::max(StepCount(m_fadeDuration), 1);
    const double start = Engine::Time::State().RealtimeSinceStartup();
    for (int i = 0; i < steps; ++i)
    {
        group.SetAlpha(StepValue(i, steps, fadeIn));
        co_await Engine::RealtimeDelay(start + (i + 1) * kStepSeconds - Engine::Time::State().RealtimeSinceStartup());
    }
}
} // namespace Zarnith
