#pragma once
#include <cstdint>
#include <memory>

#include "Common/Event.h"
#include "Gameplay/Core/OffsetCalibration.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/UI/PointerHandlers.h"

namespace Engine
{
class AudioClip;
class Text;
class UiImage;
} // namespace Engine

namespace Zarnith
{
// Measures the player's timing on a steady beat in two steps. First a click is heard on each beat
// and the player taps along: the median lag gives the input offset. Then a flash is seen on each
// beat instead: the lag beyond the input offset gives the visual offset. Each is stored as soon
// as its step ends. Beats fall on whole multiples of kBeatSeconds of the game's unscaled time, so
// a tap's lag is its distance to the nearest one. When the click cannot be heard (no audio device,
// or the effects volume at 0) only the flash is offered: taps against a silence would store a lag
// that means nothing.
class CalibrationController final : public Engine::Component, public Engine::IPointerPressHandler
{
public:
    static constexpr double kBeatSeconds = 0.6;
    // The first beat comes at least this long after a step begins.
    static constexpr double kLeadIn = 1.0;
    static constexpr double kFlashSeconds = 0.15;
    static constexpr Engine::Color kFlashColor = Engine::Color::White();
    static constexpr Engine::Color kPadColor = Engine::Color::FromHex(0x151B2B);

    enum class Step
    {
        Listen,
        Watch,
        Done
    };

    struct Widgets
    {
        Engine::Text* step = nullptr;
        Engine::Text* instruction = nullptr;
        Engine::Text* counter = nullptr;
        Engine::Text* result = nullptr;
        Engine::UiImage* flash = nullptr;
    };

    void SetWidgets(Widgets widgets) { m_widgets = widgets; }
    Step CurrentStep() const { return m_step; }
    bool ClickHeard() const;
    std::size_t TapCount() const { return m_calibration.TapCount(); }

    // Bound to the button that starts over, from the click.
    void Restart();
    // A tap on the pad (or a key, or a pad's button) at the present input's moment.
    void Tap();

    void OnPointerPress() override { Tap(); }
    void OnPointerRelease(bool) override {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Begin(Step step);
    void Finish();
    void ScheduleClicks(double now);
    void ShowFlash(double now);
    void ShowCounter();
    void ShowStored();
    void OnKeyPressed(Engine::KeyCode key);

    Widgets m_widgets;
    Step m_step = Step::Listen;
    OffsetCalibration m_calibration;
    double m_firstBeat = 0.0;
    std::int64_t m_nextClick = 0; // the beat whose click is scheduled next
    std::shared_ptr<const Engine::AudioClip> m_click;
    float m_musicVolume = 1.0f;
    bool m_started = false;
};
} // namespace Zarnith
