/*
 * Lights a screen image when an enemy enters in practice and fades it out over a fixed time. The
 * event handler only refills the time left and shows the image; Update counts it down, sets the
 * colour and hides the image at the end.
 */
#include "Scenes/Gameplay/PracticeEntryFlash.h"

#include "Effects/FlashContrast.h"
#include "Gameplay/Core/PracticeRun.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/UiImage.h"

namespace Zarnith
{
namespace
{
constexpr Engine::Color kFlash = Engine::Color::FromHex(0xF2545B);
constexpr Engine::Color kBehind = Engine::Color::FromHex(0x121827); // the field it flashes over
} // namespace

void PracticeEntryFlash::Initialize(PracticeRun* practice)
{
    m_practice = practice;
    if (m_practice != nullptr)
        m_practice->EnemyEntered.Add(this, &PracticeEntryFlash::Flash);
}

void PracticeEntryFlash::OnDestroy()
{
    if (m_practice != nullptr)
        m_practice->EnemyEntered.RemoveAll(this);
}

// Falls in a straight line: with 0.175 of the 0.35 seconds left, the alpha is 0.225, half the
// peak.
float PracticeEntryFlash::Alpha() const { return m_left > 0.0f ? kPeakAlpha * m_left / kSeconds : 0.0f; }

void PracticeEntryFlash::Flash()
{
    // An entry during a flash starts it over.
    m_left = kSeconds;
    if (m_image != nullptr)
        m_image->GetGameObject().SetActive(true);
}

// On real time: a slowed practice fades its flash as quickly as ever.
void PracticeEntryFlash::Update()
{
    if (m_left <= 0.0f || m_image == nullptr)
        return;
    m_left -= Engine::Time::UnscaledDeltaTime();
    if (m_left <= 0.0f)
    {
        m_left = 0.0f;
        m_image->GetGameObject().SetActive(false);
        return;
    }
    Engine::Color color = FlashContrast::Limit(kFlash, kBehind, Preferences::ReducedMotion());
    // Written after the limit, so the fade alone sets the alpha.
    color.a = Alpha();
    m_image->SetColor(color);
}
} // namespace Zarnith
