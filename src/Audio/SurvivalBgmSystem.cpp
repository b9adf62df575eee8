/*
 * Drives the playlist player from the phase changes of a run, for as long as the object exists. It
 * opens no playlist itself and relies on the one BgmController opened for the activity.
 */
#include "Audio/SurvivalBgmSystem.h"
#include "Audio/IPlaylistPlayer.h"
#include "Gameplay/Core/GameplayState.h"
#include "Persistence/Preferences.h"

namespace Zarnith
{
SurvivalBgmSystem::SurvivalBgmSystem(GameplayState& state, Moltrask::IPlaylistPlayer& playlistPlayer)
    : m_state(state), m_playlistPlayer(playlistPlayer)
{
    m_token = m_state.PhaseChanged.Add(this, &SurvivalBgmSystem::OnPhaseChanged);
}

SurvivalBgmSystem::~SurvivalBgmSystem() { m_state.PhaseChanged.Remove(m_token); }

void SurvivalBgmSystem::OnPhaseChanged(GameplayPhase phase)
{
    // Read at each phase change, so a preference changed during a run counts from the next phase
    // on.
    if (!Preferences::Audio() || Preferences::AudioType() != AudioType::Music)
        return;
    switch (phase)
    {
    case GameplayPhase::Setup:
        // A pause before the first tap comes back to the same track.
        if (!m_state.IsResuming())
            m_playlistPlayer.PlayNextTrack();
        break;
    case GameplayPhase::Play:
        // Carries on with the track Setup started, or picks up the one MaybeContinue paused.
        m_playlistPlayer.Play(-1);
        break;
    case GameplayPhase::MaybeContinue:
        m_playlistPlayer.Pause();
        break;
    case GameplayPhase::GameOver:
        m_playlistPlayer.Stop();
        break;
    default:
        break;
    }
}
} // namespace Zarnith
