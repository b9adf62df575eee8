/*
 * Maps game activities to playlists and drives a playlist player from activity and preference
 * events. The game controller and the player are held by reference and must outlive the object,
 * while the settings are its own copy.
 */
#pragma once
#include "Audio/Playlist.h"
#include "Common/Event.h"
#include "Flow/GameActivity.h"
#include <string>

namespace Moltrask
{
class IPlaylistPlayer;
}

namespace Zarnith
{
class GameController;

// Chooses the background playlist of each screen and follows the sound preferences.
class BgmController final
{
public:
    struct Settings
    {
        Moltrask::Playlist CreditsPlaylist;
        Moltrask::Playlist MainMenuPlaylist;
        Moltrask::Playlist SkinSelectionPlaylist;
        Moltrask::Playlist LevelSelectionPlaylist;
        Moltrask::Playlist GameplayPlaylist;
    };

    BgmController(GameController& gameController, Moltrask::IPlaylistPlayer& playlistPlayer, const Settings& settings);
    ~BgmController();
    // A copy would hold the same tokens, and its destructor would remove the subscriptions of the
    // original.
    BgmController(const BgmController&) = delete;
    BgmController& operator=(const BgmController&) = delete;

    // Null for the screens without music.
    const Moltrask::Playlist* GetPlaylist(GameActivity activity) const;
    // Empty for the leaderboards.
    std::string GetSongName(GameActivity activity) const;

private:
    void FadeTrack(GameActivity oldActivity, GameActivity newActivity);
    void ToggleMusic();
    void AudioTypeToggled();

    GameController& m_gameController;
    Moltrask::IPlaylistPlayer& m_playlistPlayer;
    // GetPlaylist returns pointers into this member, so they are valid only as long as the
    // controller lives.
    Settings m_settings;
    Moltrask::EventToken m_activityToken;
    Moltrask::EventToken m_audioToken;
    Moltrask::EventToken m_audioTypeToken;
};
} // namespace Zarnith
