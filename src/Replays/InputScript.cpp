#include "Replays/InputScript.h"

#include "Gameplay/Core/GameplayController.h"
#include "Gameplay/Core/GameplayState.h"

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

InputScript::~InputScript() { Detach(); }

void InputScript::Attach(Engine::Application& application, GameplayState& state, GameplayController& controller)
{
    Detach();
    m_application = &application;
    m_state = &state;
    m_controller = &controller;
    m_state->PhaseChanged.Add(this, &InputScript::OnPhaseChanged);
    application.AddListener(Engine::FrameStage::Input, *this);
    if (!m_start && state.Phase() == GameplayPhase::Setup)
        m_start = Now();
}

void InputScript::Detach()
{
    if (m_application == nullptr)
        return;
    m_application->RemoveListener(Engine::FrameStage::Input, *this);
    m_state->PhaseChanged.RemoveAll(this);
    m_application = nullptr;
    m_state = nullptr;
    m_controller = nullptr;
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
    if (phase == GameplayPhase::MaybeContinue)
        m_offer = Now();
}

void InputScript::OnFrameStage(Engine::FrameStage)
{
    const std::optional<double> elapsed = Elapsed();
    if (!elapsed)
        return;
    Engine::InputState& input = m_application->GetInput();
    const Engine::Vector2 centre{m_application->ScreenWidth() * 0.5f, m_application->ScreenHeight() * 0.5f};
    for (; m_nextTap < m_taps.size() && m_taps[m_nextTap] <= *elapsed + kSlack; ++m_nextTap)
    {
        input.QueuePointerDown(centre);
        input.QueuePointerUp(centre);
    }
    for (; m_nextPauseEdge < 2 * m_pauses.size(); ++m_nextPauseEdge)
    {
        const Pause& pause = m_pauses[m_nextPauseEdge / 2];
        if ((m_nextPauseEdge % 2 == 0 ? pause.from : pause.to) > *elapsed + kSlack)
            break;
        input.QueueKeyDown(Engine::KeyCode::Escape);
        input.QueueKeyUp(Engine::KeyCode::Escape);
    }
    if (m_offer)
    {
        const Answer answer = m_nextAnswer < m_answers.size() ? m_answers[m_nextAnswer] : Answer{};
        const double due = answer.at ? *answer.at : *m_offer - *m_start + kAnswerDelay;
        if (due <= *elapsed + kSlack)
        {
            ++m_nextAnswer;
            m_offer.reset();
            m_controller->Choose(answer.action);
        }
    }
}
} // namespace Zarnith
