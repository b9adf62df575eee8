#pragma once
#include "Common/Event.h"
#include "Gameplay/Core/GameplayTypes.h"
#include "Platform/Engine/Component.h"

namespace Zarnith
{
class PauseController;
class ResumeCountIn;

// The gameplay scene's information screen: its buttons pause and resume the run and switch
// between music and sound effects. Every pause and resume of the play field goes through it.
class InfoScreen final : public Engine::Component
{
public:
    void Initialize(PauseController& controller, ResumeCountIn* countIn = nullptr)
    {
        m_controller = &controller;
        m_countIn = countIn;
    }

    // Resumes at once, or after the count-in when the pause was an interruption or the player
    // asked for a count-in after their own pauses (never back to "Tap to start").
    void Play();
    // During a count-in: back to the plain pause.
    void Pause(PauseCause cause = PauseCause::Player);
    // From play straight into the count-in (after a continue), with no pause menu in between.
    void CountIn();
    // The pause that CountIn makes is under way: the pause menu stays away.
    bool IsPausingToCountIn() const { return m_pausingToCountIn; }
    bool IsCountingIn() const;
    void ToggleMusicSfx();

    // True when a count-in starts, false when the player or an interruption stops it; a count
    // that ends in the resume ends with the pause.
    Moltrask::Event<bool> CountInChanged;

private:
    PauseController* m_controller = nullptr;
    ResumeCountIn* m_countIn = nullptr;
    PauseCause m_cause = PauseCause::Player;
    bool m_pausingToCountIn = false;
};
} // namespace Zarnith
