#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Common/Event.h"
#include "Platform/Engine/Component.h"

namespace Engine
{
class Text;
class UiImage;
} // namespace Engine

namespace Zarnith
{
class OverlayScreen;

// The settings screen: each row shows its preference as it is stored now, so a change made here,
// by the calibration screen or by a key elsewhere shows at once.
class SettingsController final : public Engine::Component
{
public:
    // The steps of one press or arrow key.
    static constexpr int kVolumeStep = 5;
    static constexpr double kOffsetStep = 0.005;

    struct Row
    {
        Engine::Text* value = nullptr;
        std::function<std::string()> describe;
        // A bar showing the value's share of its range, where the row has one.
        Engine::UiImage* level = nullptr;
        std::function<float()> share;
    };

    void SetOverlay(OverlayScreen& overlay) { m_overlay = &overlay; }
    void AddRow(Row row);
    void Refresh();

    // Bound to the buttons.
    void Back();
    void Recalibrate();
    static void StepMusicVolume(int steps);
    static void StepEffectsVolume(int steps);
    static void StepInputOffset(int steps);
    static void StepAudioOffset(int steps);
    static void StepVisualOffset(int steps);
    // The three offsets back to 0.
    static void ResetOffsets();

    // "+12 ms", "0 ms", "-40 ms".
    static std::string DescribeOffset(double seconds);

protected:
    void Awake() override;
    void Start() override { Refresh(); }
    void OnDestroy() override;

private:
    OverlayScreen* m_overlay = nullptr;
    std::vector<Row> m_rows;
    std::vector<std::pair<Moltrask::Event<>*, Moltrask::EventToken>> m_subscriptions;
    Moltrask::EventToken m_fullscreenChanged; // F11 while the screen is up
};
} // namespace Zarnith
