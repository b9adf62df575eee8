#pragma once
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Tasks/Task.h"

namespace Engine
{
class CanvasGroup;
class InputState;
} // namespace Engine

namespace Zarnith
{
// The "Startup" scene's logo: it fades in, the long-lived "Game" scene loads under it, then the
// logo and the whole screen fade out over the first screen and the scene unloads itself. While it
// covers the screen, input is dropped: nothing under it hears a press meant for nobody.
class StartupScreen final : public Engine::Component
{
public:
    static constexpr const char* kSceneName = "Startup";
    static constexpr double kStepsPerSecond = 50.0; // nominal: each step waits kStepSeconds
    static constexpr double kStepSeconds = 0.02;

    void SetGroups(Engine::CanvasGroup& canvas, Engine::CanvasGroup& logoCanvas)
    {
        m_canvas = &canvas;
        m_logoCanvas = &logoCanvas;
    }
    void SetFadeLogoFirst(bool fadeLogoFirst) { m_fadeLogoFirst = fadeLogoFirst; }
    float FadeDuration() const { return m_fadeDuration; }
    void SetFadeDuration(float seconds) { m_fadeDuration = seconds; }

    // Steps of one fade lasting half the fade duration: the nearest integer, halves to even.
    static int StepCount(float fadeDuration);
    // The opacity of step i of n, rising or falling; the last step lands exactly on the end.
    // Fewer than two steps set the end value at once.
    static float StepValue(int step, int steps, bool fadeIn);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Engine::Task<> RunSequence();
    Engine::Task<> Fade(Engine::CanvasGroup& group, bool fadeIn);

    Engine::CanvasGroup* m_canvas = nullptr;
    Engine::CanvasGroup* m_logoCanvas = nullptr;
    Engine::InputState* m_coveredInput = nullptr;
    bool m_fadeLogoFirst = true;
    float m_fadeDuration = 1.0f;
};
} // namespace Zarnith
