#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "Gameplay/Core/GameplayTypes.h"
#include "Platform/Ads/ShowOptions.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Injection/Contracts.h"

namespace Ads
{
class VideoAds;
}

namespace Zarnith
{
struct Replay;
class GameplayState;
class IContinueOffer;
class PauseController;

// Plays a run's recorded input into the frame loop: taps, pauses (the back key) and presses of
// the continue offer's buttons, each at its own moment. Times are real seconds from the first
// frame in Setup, as they were recorded. A recorded video's outcome is handed to the video ads
// for the press, so the run goes on as it did without a video being shown.
class InputScript final : public Engine::IFrameListener, public Engine::IDisposable
{
public:
    // The play field it drives is going: it lets go of it first.
    void Dispose() override { Detach(); }
    struct Pause
    {
        double from = 0.0;
        double to = 0.0;
    };
    struct Answer
    {
        RestartAction action = RestartAction::Cancel;
        std::optional<double> at; // none: half a second after the offer, or after a video that did not buy it
        std::optional<Ads::ShowResult> video; // of a Continue: none shows a real one
    };
    static constexpr double kAnswerDelay = 0.5;
    // What a recorded run's input plays as, in the script's times.
    struct Recorded
    {
        std::vector<double> taps;
        std::vector<Pause> pauses;
        std::vector<Answer> answers;
        std::optional<double> abandonAt;
        double inputOffset = 0.0;
    };
    static Recorded RecordedOf(const Replay& replay);

    // Taps land at the centre of the screen, on the play field.
    InputScript(std::vector<double> taps, std::vector<Pause> pauses, std::vector<Answer> answers);
    // The input of a recorded run, judged with its input offset and given up where it was.
    static std::shared_ptr<InputScript> Of(const Replay& replay);
    ~InputScript() override;
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;

    // Starts feeding the run of this play field; the clock starts at its first frame in Setup.
    void Attach(Engine::Application& application, GameplayState& state, PauseController& pause,
                IContinueOffer& offer, Ads::VideoAds& videoAds);
    void Detach();

    // The moment the recorded player gave the run up with the restart key.
    void AbandonAt(std::optional<double> seconds) { m_abandonAt = seconds; }

    // The input offset the recorded run was judged with, for the play field to judge with instead
    // of the player's own; none: the player's.
    void JudgeWithInputOffset(double seconds) { m_inputOffset = seconds; }
    std::optional<double> InputOffset() const { return m_inputOffset; }

    // The unscaled time of the run's first frame in Setup, once it came.
    std::optional<double> Start() const { return m_start; }
    std::optional<double> Elapsed() const;

    void OnFrameStage(Engine::FrameStage stage) override;

private:
    // A pause edge or an answer: done at its own moment, which an input queued for it brings.
    struct Timed
    {
        double at = 0.0; // unscaled
        std::optional<Answer> answer; // none: the back key, or the run given up
        bool resumes = false;         // the back key at a pause's end (else at its start)
        bool abandon = false;
    };
    void Schedule(double at, std::optional<Answer> answer, bool resumes = false, bool abandon = false);
    void OnInputDue();
    void OnPhaseChanged(GameplayPhase phase);
    void Press(const Answer& answer);
    // Unscaled time moves with real time; it is the clock inputs carry.
    double Now() const { return m_application->GetTime().UnscaledTime(); }

    std::vector<double> m_taps;
    std::vector<Pause> m_pauses;
    std::vector<Answer> m_answers;
    Engine::Application* m_application = nullptr;
    GameplayState* m_state = nullptr;
    PauseController* m_pause = nullptr;
    IContinueOffer* m_continueOffer = nullptr;
    Ads::VideoAds* m_videoAds = nullptr;
    std::vector<Timed> m_scheduled;
    std::optional<double> m_start;
    std::optional<double> m_inputOffset;
    std::optional<double> m_abandonAt;
    bool m_abandonScheduled = false;
    std::optional<double> m_offer; // waiting for an answer since then
    std::size_t m_nextTap = 0;
    std::size_t m_nextPauseEdge = 0; // two edges per pause
    std::size_t m_nextAnswer = 0;
    // The offer is (or may be) coming: its next untimed answer counts from the moment it is up. A
    // press that left it up (a video that did not buy it, none to watch) asks for the next answer so.
    bool m_awaitingOffer = false;
};
} // namespace Zarnith
