#pragma once
#include "Platform/Engine/Component.h"

namespace Zarnith
{
class PauseController;

// The gameplay scene's information screen: its buttons pause and resume the run and switch
// between music and sound effects.
class InfoScreen final : public Engine::Component
{
public:
    void Initialize(PauseController& controller) { m_controller = &controller; }

    void Play();
    void Pause();
    void ToggleMusicSfx();

private:
    PauseController* m_controller = nullptr;
};
} // namespace Zarnith
