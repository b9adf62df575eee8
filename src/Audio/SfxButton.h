#pragma once
#include "Common/Event.h"
#include "Platform/Engine/Component.h"

namespace Engine
{
class Button;
}

namespace Zarnith
{
class CommonSfx;

// Clicks its button's sound, without ducking the music.
class SfxButton : public Engine::Component
{
public:
    // Wires the sound to the button on the same object.
    void Initialize(CommonSfx& commonSfx);
    void PlayButtonSfx();

protected:
    void OnDestroy() override;

private:
    CommonSfx* m_commonSfx = nullptr;
    Engine::Button* m_button = nullptr;
    Moltrask::EventToken m_clickToken;
};
} // namespace Zarnith
