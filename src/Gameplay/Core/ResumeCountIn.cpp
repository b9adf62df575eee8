#include "Gameplay/Core/ResumeCountIn.h"

#include <algorithm>

#include "Gameplay/Core/GameplayConfiguration.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/PauseController.h"

namespace Zarnith
{
namespace
{
// Slack for the sums of frame lengths that should land on a beat.
constexpr double kEpsilon = 1e-9;
} // namespace

void ResumeCountIn::Initialize(GameplayState& state, PauseController& pause, const GameplayConfiguration& configuration)
{
    m_state = &state;
    m_pause = &pause;
    m_configuration = &configuration;
    m_application = &Engine::Application::Current();
    m_application->AddListener(Engine::FrameStage::Input, *this);
    m_application->GetInput().InputDue.Add(this, &ResumeCountIn::OnInputDue);
}

void ResumeCountIn::OnDestroy()
{
    if (m_application == nullptr)
        return;
    m_application->RemoveListener(Engine::FrameStage::Input, *this);
    m_application->GetInput().InputDue.RemoveAll(this);
}

double ResumeCountIn::Now() const { return m_application->GetTime().UnscaledTime(); }

double ResumeCountIn::BeatSeconds() const
{
    // The floor keeps a zero time scale from dividing by zero. An interval of 0.6 at scale 1.5
    // gives beats of 0.4 real seconds.
    const double scale = std::max(static_cast<double>(m_application->GetTime().TimeScale()), 1e-3);
    return m_configuration->SecondsPerInterval() / scale;
}

void ResumeCountIn::Begin()
{
    if (m_state == nullptr || IsRunning() || m_state->Phase() != GameplayPhase::Pause)
        return;
    m_start = m_snap ? m_snap(Now()) : Now();
    m_beat = BeatSeconds();
    m_resumeAt = *m_start + kBeats * m_beat;
    if (m_snap)
        m_resumeAt = m_snap(m_resumeAt);
    m_counted = 0;
    m_resumeQueued = false;
    OnFrameStage(Engine::FrameStage::Input);
}

void ResumeCountIn::Cancel()
{
    if (IsRunning())
        Stop();
}

void ResumeCountIn::Stop()
{
    // Reset before the event, so subscribers find IsRunning false.
    m_start.reset();
    Stopped.Raise();
}

void ResumeCountIn::OnFrameStage(Engine::FrameStage)
{
    if (!IsRunning())
        return;
    // The run left the pause some other way (a restart, the menu).
    if (m_state->Phase() != GameplayPhase::Pause)
    {
        Stop();
        return;
    }
    const double now = Now();
    // The first beat is the start's (on a grid, the start may lie a fraction of a microsecond ahead).
    while (m_counted < kBeats && (m_counted == 0 || *m_start + m_counted * m_beat <= now + kEpsilon))
        Beat.Raise(kBeats - m_counted++);
    if (!m_resumeQueued && m_resumeAt <= now + kEpsilon)
    {
        // An input at the beat's moment: the frame applies it at that moment, and the run resumes then.
        Engine::InputState& input = m_application->GetInput();
        input.QueuePointerMove(input.PointerPosition(), m_resumeAt);
        m_resumeQueued = true;
    }
}

void ResumeCountIn::OnInputDue()
{
    if (!IsRunning() || !m_resumeQueued || Now() + kEpsilon < m_resumeAt)
        return;
    m_start.reset();
    m_pause->Resume();
    Stopped.Raise();
}
} // namespace Zarnith
