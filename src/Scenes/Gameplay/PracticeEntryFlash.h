#pragma once
#include "Platform/Engine/Component.h"

namespace Engine
{
class UiImage;
}

namespace Zarnith
{
class PracticeRun;

// In a practice that cannot fail, an enemy that gets in flashes the screen red and play goes on;
// with reduced motion the flash keeps to a mild contrast.
class PracticeEntryFlash final : public Engine::Component
{
public:
    static constexpr float kSeconds = 0.35f;
    static constexpr float kPeakAlpha = 0.45f;

    void SetImage(Engine::UiImage& image) { m_image = &image; }
    // Without a practice it never shows.
    void Initialize(PracticeRun* practice);
    float Alpha() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Flash();

    Engine::UiImage* m_image = nullptr;
    PracticeRun* m_practice = nullptr;
    float m_left = 0.0f; // seconds of the flash still to fade
};
} // namespace Zarnith
