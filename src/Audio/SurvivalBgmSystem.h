#pragma once
#include "Common/Event.h"
#include "Gameplay/Core/GameplayTypes.h"

namespace Moltrask
{
class IPlaylistPlayer;
}

namespace Zarnith
{
class GameplayState;

// Plays the gameplay playlist in step with the phases of a survival run, when the player chose
// music over beat effects.
class SurvivalBgmSystem final
{
public:
    SurvivalBgmSystem(GameplayState& state, Moltrask::IPlaylistPlayer& playlistPlayer);
    ~SurvivalBgmSystem();
    SurvivalBgmSystem(const SurvivalBgmSystem&) = delete;
    SurvivalBgmSystem& operator=(const SurvivalBgmSystem&) = delete;

private:
    void OnPhaseChanged(GameplayPhase phase);

    GameplayState& m_state;
    Moltrask::IPlaylistPlayer& m_playlistPlayer;
    Moltrask::EventToken m_token;
};
} // namespace Zarnith
