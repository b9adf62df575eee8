/*
 * Measures how late a player taps against a steady beat and stores the result as the input and
 * visual offsets. In the listening step Update queues clicks in the mixer; Tap collects lags until
 * Finish can store the input offset and go on to the flashes, which give the visual offset.
 * Without an audible click only the flash step runs. Begin is the way into either step: it clears
 * the taps and picks the first beat. Start mutes the music and OnDestroy restores it.
 */
#include "Flow/CalibrationController.h"

#include <algorithm>
#include <cmath>

#include "Effects/FlashContrast.h"
#include "Flow/SettingsController.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Audio/ClipLibrary.h"
#include "Platform/Engine/Audio/Mixer.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Gamepad.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/KeyboardFocus.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiImage.h"

namespace Zarnith
{
namespace
{
constexpr const char* kClickClip = "calibration_click";
// Clicks are handed to the mixer this far ahead, so each starts on its own output frame.
constexpr double kScheduleAhead = 0.2;

// Beats lie at whole multiples of kBeatSeconds on this clock, so clicks, flashes and taps share
// one grid.
double Now() { return Engine::Time::State().UnscaledTime(); }
} // namespace

void CalibrationController::Awake()
{
    Engine::Application& application = Engine::Application::Current();
    application.GetInput().KeyPressed.Add(this, &CalibrationController::OnKeyPressed);
    // A null clip makes ClickHeard false, which leaves only the flash step.
    m_click = application.GetService<Engine::ClipLibrary>().Get(kClickClip);
}

void CalibrationController::Start()
{
    // The music would drown the click.
    Engine::Mixer& mixer = Engine::Application::Current().GetService<Engine::Mixer>();
    // Has to be read before the bus is muted, since OnDestroy puts this value back.
    m_musicVolume = mixer.BusVolume(Engine::AudioBus::Music);
    mixer.SetBusVolume(Engine::AudioBus::Music, 0.0f);
    m_started = true;
    Begin(Step::Listen);
    ShowStored();
}

void CalibrationController::OnDestroy()
{
    Engine::Application& application = Engine::Application::Current();
    application.GetInput().KeyPressed.RemoveAll(this);
    // An object destroyed before its Start has saved no volume, so there is none to restore.
    if (m_started)
        application.GetService<Engine::Mixer>().SetBusVolume(Engine::AudioBus::Music, m_musicVolume);
}

// Goes through Begin, not Start, which would save the muted volume as the one to restore. Stored
// offsets stay until new ones replace them.
void CalibrationController::Restart() { Begin(Step::Listen); }

bool CalibrationController::ClickHeard() const
{
    const Engine::Mixer& mixer = Engine::Application::Current().GetService<Engine::Mixer>();
    return m_click != nullptr && mixer.IsOutputAudible() && mixer.BusVolume(Engine::AudioBus::Effects) > 0.0f;
}

// The requested step is only a wish: without an audible click it becomes Watch, so no input offset
// is measured.
void CalibrationController::Begin(Step step)
{
    const bool silent = !ClickHeard();
    if (silent)
        step = Step::Watch;
    m_step = step;
    m_calibration.Clear();
    // The first beat is the first grid point at least kLeadIn away. With a beat of 0.5 s and a
    // lead-in of 1 s, a start at 10.3 gives 11.3 / 0.5 = 22.6, rounded up to 23, so 11.5 s.
    m_firstBeat = std::ceil((Now() + kLeadIn) / kBeatSeconds) * kBeatSeconds;
    // Rounded rather than truncated, because the division may land just below the whole number and
    // give the beat before.
    m_nextClick = std::llround(m_firstBeat / kBeatSeconds);
    if (m_widgets.step != nullptr)
        m_widgets.step->SetText(silent ? "No sound: watch only" : step == Step::Listen ? "1 of 2: listen" : "2 of 2: watch");
    if (m_widgets.instruction != nullptr)
        m_widgets.instruction->SetText(silent                 ? "No sound here: tap on every flash of the pad"
                                       : step == Step::Listen ? "Tap the pad or press a key on every click"
                                                              : "Now tap on every flash of the pad");
    ShowCounter();
}

void CalibrationController::ShowCounter()
{
    if (m_widgets.counter != nullptr)
        m_widgets.counter->SetText(
            m_step == Step::Done ? std::string()
                                 : Engine::Debug::Format("Taps: {0} / {1}", m_calibration.TapCount(),
                                                         OffsetCalibration::kMinimumTaps));
}

void CalibrationController::Update()
{
    const double now = Now();
    // The volumes may be set after this screen started, and a device may go.
    if (m_step == Step::Listen && !ClickHeard())
        Begin(Step::Watch);
    // The step is read again because Begin may just have changed it to Watch, and then no more
    // clicks may be queued.
    if (m_step == Step::Listen)
        ScheduleClicks(now);
    ShowFlash(now);
}

void CalibrationController::ScheduleClicks(double now)
{
    // Heard on the beat: played as much sooner as the sound reaches the player late.
    const double lead = Preferences::AudioOffset();
    Engine::Mixer& mixer = Engine::Application::Current().GetService<Engine::Mixer>();
    // For a beat at 12.0 and an audio offset of 0.05, at is 11.95, so the click is queued in the
    // first frame from 11.75 on.
    for (double at = m_nextClick * kBeatSeconds - lead; at <= now + kScheduleAhead; at = m_nextClick * kBeatSeconds - lead)
    {
        // Advanced before the skip below, or a late click would keep the loop on the same beat
        // forever.
        ++m_nextClick;
        // After a long frame, clicks already past are dropped; played late, they would be off the
        // beat.
        if (m_click == nullptr || at < now)
            continue;
        Engine::VoiceSettings settings;
        settings.bus = Engine::AudioBus::Effects;
        settings.startFrame = mixer.FrameAfter(at - now);
        mixer.Play(m_click, settings);
    }
}

void CalibrationController::ShowFlash(double now)
{
    if (m_widgets.flash == nullptr)
        return;
    float brightness = 0.0f;
    const double beat = std::floor(now / kBeatSeconds) * kBeatSeconds;
    // The tolerance keeps a rounding difference from swallowing the first flash. Brightness is 1
    // on the beat and falls evenly to 0 after kFlashSeconds.
    if (m_step == Step::Watch && beat >= m_firstBeat - 1e-9)
        brightness = std::clamp(1.0f - static_cast<float>((now - beat) / kFlashSeconds), 0.0f, 1.0f);
    const Engine::Color peak = FlashContrast::Limit(kFlashColor, kPadColor, Preferences::ReducedMotion());
    m_widgets.flash->SetColor(Engine::Color::Lerp(kPadColor, peak, brightness));
}

void CalibrationController::Tap()
{
    const double now = Now();
    // A tap more than half a beat before the first beat would be measured against a beat that was
    // not given.
    if (m_step == Step::Done || now < m_firstBeat - kBeatSeconds * 0.5)
        return;
    // The lag is signed and taken from the nearest beat. With a 0.5 s beat, a tap at 12.04 gives
    // +0.04 and one at 11.97 gives -0.03.
    m_calibration.AddLag(now - std::round(now / kBeatSeconds) * kBeatSeconds);
    ShowCounter();
    if (m_calibration.TapCount() >= OffsetCalibration::kMinimumTaps)
        Finish();
}

void CalibrationController::Finish()
{
    const std::optional<double> offset = m_calibration.Offset();
    if (!offset)
    {
        // Begin writes its own instruction, so the retry text has to follow it.
        Begin(m_step);
        if (m_widgets.instruction != nullptr)
            m_widgets.instruction->SetText("Those taps were too uneven: once more, on the beat");
        return;
    }
    if (m_step == Step::Listen)
    {
        // Stored before the flash step, whose result has it subtracted: a lag of 0.08 with an
        // input offset of 0.05 leaves a visual offset of 0.03.
        Preferences::SetInputOffset(*offset);
        Begin(Step::Watch);
    }
    else
    {
        // What the eye adds to the lag the hand already has.
        Preferences::SetVisualOffset(
            std::clamp(*offset - Preferences::InputOffset(), -Preferences::kOffsetLimit, Preferences::kOffsetLimit));
        // Set directly, as Begin would start a new round. Taps, clicks and flashes now rest until
        // Restart.
        m_step = Step::Done;
        if (m_widgets.step != nullptr)
            m_widgets.step->SetText("Done");
        if (m_widgets.instruction != nullptr)
            m_widgets.instruction->SetText(ClickHeard() ? "Both offsets are stored; play on, or start over"
                                                        : "The visual offset is stored; play on, or start over");
        ShowCounter();
    }
    ShowStored();
}

void CalibrationController::ShowStored()
{
    if (m_widgets.result != nullptr)
        m_widgets.result->SetText(Engine::Debug::Format("Stored: input {0}, visual {1}",
                                                        SettingsController::DescribeOffset(Preferences::InputOffset()),
                                                        SettingsController::DescribeOffset(Preferences::VisualOffset())));
}

void CalibrationController::OnKeyPressed(Engine::KeyCode key)
{
    using Engine::KeyCode;
    // The subscription lasts from Awake to OnDestroy, so keys also arrive while the component is
    // disabled.
    if (!IsActiveAndEnabled())
        return;
    // The keys that move between or press the buttons, and the back keys, are not taps; Space and
    // a pad's face buttons and shoulders are while no button has the focus.
    if (Engine::Input::State().IsBackKey(key))
        return;
    for (KeyCode ignored : {KeyCode::Return, KeyCode::Tab, KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right,
                            KeyCode::LeftShift, KeyCode::RightShift, KeyCode::LeftAlt, KeyCode::RightAlt, KeyCode::Pause})
        if (key == ignored)
            return;
    const bool pressKey = key == KeyCode::Space || Engine::Gamepad::IsPressKey(key);
    // With a focused button, Space belongs to that button and must not count as a tap too. Pad
    // buttons that are not press keys are dropped either way.
    if ((Engine::Gamepad::ButtonOf(key) && !pressKey) || (pressKey && Engine::KeyboardFocus::Focused() != nullptr))
        return;
    Tap();
}
} // namespace Zarnith
