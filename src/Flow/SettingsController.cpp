/*
 * Steps the volumes and timing offsets kept in Preferences and shows them in rows. The step
 * methods write to Preferences and do not redraw: Refresh runs when one of the subscribed events
 * is raised, so a change made elsewhere shows up too. Each row brings its own functions for its
 * text and bar, which Refresh calls anew each time.
 */
#include "Flow/SettingsController.h"

#include <algorithm>
#include <cmath>

#include "Flow/OverlayScreen.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Window.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiImage.h"

namespace Zarnith
{
namespace
{
// To the next multiple of the step in the direction pressed, in whole milliseconds: a measured
// -72 ms steps to -70 and on to 0, never to -2 and +3.
double SteppedOffset(double seconds, int steps)
{
    const double step = std::round(SettingsController::kOffsetStep * 1000.0);
    const double onGrid = std::round(seconds * 1000.0) / step;
    // Rounds away from the direction pressed, then steps. With a step of 5 ms, -72 is -14.4 steps:
    // up gives floor -15 + 1 = -14, or -70 ms, and down gives ceil -14 - 1 = -15, or -75 ms. A
    // value already on the grid moves one full step.
    const double grid = (steps > 0 ? std::floor(onGrid) : std::ceil(onGrid)) + steps;
    return std::clamp(grid * step / 1000.0, -Preferences::kOffsetLimit, Preferences::kOffsetLimit);
}
} // namespace

void SettingsController::Awake()
{
    // Each token is kept beside its event, so OnDestroy can remove exactly these handlers.
    for (Moltrask::Event<>* event : {&Preferences::VolumeChanged, &Preferences::LookChanged, &Preferences::OffsetsChanged})
        m_subscriptions.emplace_back(event, event->Add(this, &SettingsController::Refresh));
    m_fullscreenChanged =
        Engine::Application::Current().GetService<Engine::Window>().FullscreenChanged.Add([this](bool) { Refresh(); });
}

void SettingsController::OnDestroy()
{
    for (auto& [event, token] : m_subscriptions)
        event->Remove(token);
    m_subscriptions.clear();
    // The handler is a lambda that captures this object, so it must go before the object does.
    Engine::Application::Current().GetService<Engine::Window>().FullscreenChanged.Remove(m_fullscreenChanged);
}

void SettingsController::AddRow(Row row)
{
    m_rows.push_back(std::move(row));
}

void SettingsController::Refresh()
{
    for (const Row& row : m_rows)
    {
        // Both parts of a row are optional: one may have a text, a bar or both.
        if (row.value != nullptr && row.describe)
            row.value->SetText(row.describe());
        if (row.level != nullptr && row.share)
            row.level->SetFillAmount(row.share());
    }
}

void SettingsController::Back()
{
    if (m_overlay != nullptr)
        m_overlay->Close();
}

void SettingsController::Recalibrate() { OverlayScreen::Open(OverlayScreen::kCalibrationScene); }

void SettingsController::StepMusicVolume(int steps)
{
    Preferences::SetMusicVolume(Preferences::MusicVolume() + steps * kVolumeStep);
}

void SettingsController::StepEffectsVolume(int steps)
{
    Preferences::SetEffectsVolume(Preferences::EffectsVolume() + steps * kVolumeStep);
}

void SettingsController::StepInputOffset(int steps)
{
    Preferences::SetInputOffset(SteppedOffset(Preferences::InputOffset(), steps));
}

void SettingsController::StepAudioOffset(int steps)
{
    Preferences::SetAudioOffset(SteppedOffset(Preferences::AudioOffset(), steps));
}

void SettingsController::ResetOffsets()
{
    // Set directly, not stepped, so an offset off the grid also ends at exactly 0.
    Preferences::SetInputOffset(0.0);
    Preferences::SetAudioOffset(0.0);
    Preferences::SetVisualOffset(0.0);
}

void SettingsController::StepVisualOffset(int steps)
{
    Preferences::SetVisualOffset(SteppedOffset(Preferences::VisualOffset(), steps));
}

std::string SettingsController::DescribeOffset(double seconds)
{
    const long milliseconds = std::lround(seconds * 1000.0);
    // The sign is chosen after rounding, so 0.0004 s reads "0 ms" and not "+0 ms". A negative
    // number brings its own minus.
    return Engine::Debug::Format(milliseconds > 0 ? "+{0} ms" : "{0} ms", milliseconds);
}
} // namespace Zarnith
