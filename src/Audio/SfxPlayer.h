#pragma once
#include "Audio/CommonSfx.h"

namespace Zarnith
{
// Plays one of the common interface sounds when its object is shown, and stops it when hidden.
class SfxPlayer : public Engine::Component
{
public:
    void Initialize(CommonSfx& commonSfx) { m_commonSfx = &commonSfx; }

    CommonSfx::Event Event() const { return m_event; }
    void SetEvent(CommonSfx::Event event) { m_event = event; }
    void SetPlayOnEnable(bool play) { m_playOnEnable = play; }
    void SetStopOnDisable(bool stop) { m_stopOnDisable = stop; }

    void Play();
    void Stop();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CommonSfx::Event m_event = CommonSfx::Event::ButtonSfx;
    bool m_playOnEnable = true;
    bool m_stopOnDisable = true;
    CommonSfx* m_commonSfx = nullptr;
};
} // namespace Zarnith
