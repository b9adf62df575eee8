#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "Gameplay/Core/GameplayTypes.h"
#include "Platform/Engine/Application.h"

namespace Zarnith
{
class GameplayController;
class GameplayState;
class PauseController;

// Plays a run's recorded input into the frame loop: taps, pauses (the back key) and the answers
// to continue offers, each in the first frame at or after its time. Times are real seconds from
// the first frame in Setup, as they were recorded.
class InputScript final : public Engine::IFrameListener
{
public:
    struct Pause
    {
        double from = 0.0;
        double to = 0.0;
    };
    struct Answer
    {
        RestartAction action = RestartAction::Cancel;
        std::optional<double> at; // none: half a second after the offer
    };
    static constexpr double kAnswerDelay = 0.5;

    // Taps land at the centre of the screen, on the play field.
    InputScript(std::vector<double> taps, std::vector<Pause> pauses, std::vector<Answer> answers);
    ~InputScript() override;
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;

    // Starts feeding the run of this play field; the clock starts at its first frame in Setup.
    void Attach(Engine::Application& application, GameplayState& state, GameplayController& controller,
                PauseController& pause);
    void Detach();

    // The unscaled time of the run's first frame in Setup, once it came.
    std::optional<double> Start() const { return m_start; }
    std::optional<double> Elapsed() const;

    void OnFrameStage(Engine::FrameStage stage) override;

private:
    // A pause edge or an answer: done at its own moment, which an input queued for it brings.
    struct Timed
    {
        double at = 0.0; // unscaled
        std::optional<RestartAction> answer; // none: the back key
    };
    void Schedule(double at, std::optional<RestartAction> answer);
    void OnInputDue();
    void OnPhaseChanged(GameplayPhase phase);
    // Unscaled time moves with real time; it is the clock inputs carry.
    double Now() const { return m_application->GetTime().UnscaledTime(); }

    std::vector<double> m_taps;
    std::vector<Pause> m_pauses;
    std::vector<Answer> m_answers;
    Engine::Application* m_application = nullptr;
    GameplayState* m_state = nullptr;
    GameplayController* m_controller = nullptr;
    PauseController* m_pause = nullptr;
    std::vector<Timed> m_scheduled;
    std::optional<double> m_start;
    std::optional<double> m_offer;
    std::size_t m_nextTap = 0;
    std::size_t m_nextPauseEdge = 0; // two edges per pause
    std::size_t m_nextAnswer = 0;
};
} // namespace Zarnith
