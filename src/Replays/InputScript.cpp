#include "Replays/InputScript.h"

#include <algorithm>

#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/IContinueOffer.h"
#include "Gameplay/Core/PauseController.h"
#include "Platform/Ads/VideoAds.h"
#include "Platform/Engine/Debug.h"
#include "Replays/Replay.h"

namespace Zarnith
{
namespace
{
// Frame times are sums of steps; a time recorded at a frame must fall in that frame again.
constexpr double kSlack = 1e-6;
} // namespace

InputScript::InputScript(std::vector<double> taps, std::vector<Pause> pauses, std::vector<Answer> answers)
    : m_taps(std::move(taps)), m_pauses(std::move(pauses)), m_answers(std::move(answers))
{
}

InputScript::Recorded InputScript::RecordedOf(const Replay& replay)
{
    Recorded recorded;
    for (std::int64_t tap : replay.taps)
        recorded.taps.push_back(Replay::Seconds(tap));
    for (const Replay::Pause& pause : replay.pauses)
        recorded.pauses.push_back(Pause{Replay::Seconds(pause.from), Replay::Seconds(pause.to)});
    for (const Replay::Answer& answer : replay.answers)
        recorded.answers.push_back(Answer{answer.action, Replay::Seconds(answer.at),
                                          answer.action == RestartAction::Continue ? std::optional(answer.video)
                                                                                   : std::nullopt});
    if (replay.abandonedAt)
        recorded.abandonAt = Replay::Seconds(*replay.abandonedAt);
    recorded.inputOffset = Replay::Seconds(replay.inputOffset);
    return recorded;
}

std::shared_ptr<InputScript> InputScript::Of(const Replay& replay)
{
    Recorded recorded = RecordedOf(replay);
    auto script = std::make_shared<InputScript>(std::move(recorded.taps), std::move(recorded.pauses),
                                                std::move(recorded.answers));
    script->JudgeWithInputOffset(recorded.inputOffset);
    script->AbandonAt(recorded.abandonAt);
    return script;
}

InputScript::~InputScript() { Detach(); }

void InputScript::Attach(Engine::Application& application, GameplayState& state, PauseController& pause,
                         IContinueOffer& offer, Ads::VideoAds& videoAds)
{
    Detach();
    m_application = &application;
    m_state = &state;
    m_pause = &pause;
    m_continueOffer = &offer;
    m_videoAds = &videoAds;
    m_state->PhaseChanged.Add(this, &InputScript::OnPhaseChanged);

    application.GetInput().InputDue.Add(this, &InputScript::OnInputDue);
    application.AddListener(Engine::FrameStage::Input, *this);
    if (!m_start && state.Phase() == GameplayPhase::Setup)
        m_start = Now();
}

void InputScript::Detach()
{
    if (m_application == nullptr)
        return;
    m_application->RemoveListener(Engine::FrameStage::Input, *this);
    m_application->GetInput().InputDue.RemoveAll(this);
    m_state->PhaseChanged.RemoveAll(this);
    m_videoAds->AnswerNextShowWith(std::nullopt);
    m_application = nullptr;
    m_state = nullptr;
    m_continueOffer = nullptr;
    m_videoAds = nullptr;
}

std::optional<double> InputScript::Elapsed() const
{
    if (!m_start || m_application == nullptr)
        return std::nullopt;
    return Now() - *m_start;
}

void InputScript::OnPhaseChanged(GameplayPhase phase)
{
    if (phase == GameplayPhase::Setup && !m_start)
        m_start = Now();
    // An offer is answered from the moment it is up (the field holds still before it comes).
    m_awaitingOffer = phase == GameplayPhase::MaybeContinue;
    m_offer.reset();
}

void InputScript::OnFrameStage(Engine::FrameStage)
{
    const std::optional<double> elapsed = Elapsed();
    if (!elapsed)
        return;
    Engine::InputState& input = m_application->GetInput();
    const Engine::Vector2 centre{m_application->ScreenWidth() * 0.5f, m_application->ScreenHeight() * 0.5f};
    // Each tap at its own time, as an OS event carries it, read by the first frame after it.
    for (; m_nextTap < m_taps.size() && m_taps[m_nextTap] <= *elapsed + kSlack; ++m_nextTap)
    {
        const double at = *m_start + m_taps[m_nextTap];
        input.QueuePointerDown(centre, 0, at, Engine::PointerButton::Left, Engine::InputSource::Script);
        input.QueuePointerUp(centre, 0, at);
    }
    for (; m_nextPauseEdge < 2 * m_pauses.size(); ++m_nextPauseEdge)
    {
        const Pause& pause = m_pauses[m_nextPauseEdge / 2];
        const double edge = m_nextPauseEdge % 2 == 0 ? pause.from : pause.to;
        if (edge > *elapsed + kSlack)
            break;
        Schedule(*m_start + edge, std::nullopt, m_nextPauseEdge % 2 == 1);
    }
    if (m_abandonAt && !m_abandonScheduled && *m_abandonAt <= *elapsed + kSlack)
    {
        m_abandonScheduled = true;
        Schedule(*m_start + *m_abandonAt, std::nullopt, false, true);
    }
    if (m_awaitingOffer && m_state->Phase() == GameplayPhase::MaybeContinue && m_continueOffer->IsWaiting())
    {
        m_awaitingOffer = false;
        m_offer = Now();
    }
    // A timed answer is pressed at its time, offer or not; the others wait for an offer. Past the
    // list every offer is declined.
    for (;;)
    {
        const Answer answer = m_nextAnswer < m_answers.size() ? m_answers[m_nextAnswer] : Answer{};
        if (!answer.at && !m_offer)
            break;
        const double due = answer.at ? *answer.at : *m_offer - *m_start + kAnswerDelay;
        if (due > *elapsed + kSlack)
            break;
        ++m_nextAnswer;
        m_offer.reset();
        Schedule(*m_start + due, answer);
    }
}

void InputScript::Schedule(double at, std::optional<Answer> answer, bool resumes, bool abandon)
{
    // A time within the slack past this frame's is this frame's: the input system brings no input
    // later than the frame's own time, and the moment must still find its entry due.
    at = std::min(at, Now());
    // An answer goes before a pause's edge of the same moment: the pause that follows a continue
    // (its count-in) starts where the continue put the run back in play.
    const auto later = std::find_if(m_scheduled.begin(), m_scheduled.end(), [at, &answer](const Timed& t) {
        return t.at > at || (t.at == at && answer && !t.answer);
    });
    m_scheduled.insert(later, Timed{at, answer, resumes, abandon});
    m_application->GetInput().QueuePointerMove(m_application->GetInput().PointerPosition(), at);
}

void InputScript::OnInputDue()
{
    const double now = m_application->GetTime().UnscaledTime();
    while (!m_scheduled.empty() && m_scheduled.front().at <= now + 1e-9)
    {
        const Timed timed = m_scheduled.front();
        m_scheduled.erase(m_scheduled.begin());
        // Each end of a pause only does its own part: a pause the run made itself (the count-in
        // after a continue) is already there at its start, and may have ended at its end.
        if (timed.abandon)
            m_state->Abandon();
        else if (timed.answer)
            Press(*timed.answer);
        else if (!timed.resumes && m_state->Phase() == GameplayPhase::Play)
            m_pause->Pause();
        else if (timed.resumes && m_state->Phase() == GameplayPhase::Pause)
            m_pause->Resume();
    }
}
} // namespace Zarnith

namespace Zarnith
{
void InputScript::Press(const Answer& answer)
{
    if (answer.action == RestartAction::Continue)
        m_videoAds->AnswerNextShowWith(answer.video);
    const bool pressed = m_continueOffer->Press(answer.action);
    m_videoAds->AnswerNextShowWith(std::nullopt);
    m_awaitingOffer = true;
    if (!pressed)
        Engine::Debug::LogWarning("No button \"{0}\" on screen at {1:.2f} s",
                                  answer.action == RestartAction::Continue ? "Continue" : "Cancel", *Elapsed());
}
} // namespace Zarnith
