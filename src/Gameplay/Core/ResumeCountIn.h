#pragma once
#include <functional>
#include <optional>

#include "Common/Event.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Component.h"

namespace Zarnith
{
class GameplayConfiguration;
class GameplayState;
class PauseController;

// Three beats of the run's tempo between the choice to resume and the run going on: the run stays
// paused while they count, and resumes at the moment the third one ends, so the player is never
// dropped straight into an arrival. The moment of the resume is that of an input, so the pause
// ends (and a replay records it) on the beat, not at the next frame.
class ResumeCountIn final : public Engine::Component, public Engine::IFrameListener
{
public:
    static constexpr int kBeats = 3;

    void Initialize(GameplayState& state, PauseController& pause, const GameplayConfiguration& configuration);

    // From a paused run only; a count already running goes on.
    void Begin();
    // Back to the plain pause.
    void Cancel();
    bool IsRunning() const { return m_start.has_value(); }
    // Real seconds of one beat now: the level's interval at the run's time scale.
    double BeatSeconds() const;
    // Puts the count's start and end on a grid of moments (a recording's microseconds).
    void SetMomentGrid(std::function<double(double)> snap) { m_snap = std::move(snap); }

    void OnFrameStage(Engine::FrameStage stage) override;

    // The beats still to count, at the start of each: 3, 2, 1.
    Moltrask::Event<int> Beat;
    // Raised when the count stops, by the resume or by Cancel.
    Moltrask::Event<> Stopped;

protected:
    void OnDestroy() override;

private:
    void OnInputDue();
    void Stop();
    double Now() const;

    GameplayState* m_state = nullptr;
    PauseController* m_pause = nullptr;
    const GameplayConfiguration* m_configuration = nullptr;
    Engine::Application* m_application = nullptr;
    std::optional<double> m_start; // unscaled
    double m_resumeAt = 0.0;       // unscaled
    double m_beat = 0.0;
    std::function<double(double)> m_snap;
    int m_counted = 0;
    bool m_resumeQueued = false;
};
} // namespace Zarnith
