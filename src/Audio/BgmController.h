/*
 * Declares the link between the current screen, the sound preferences and the playlist player. Its
 * work is driven by three subscriptions that last from constructor to destructor, while the two
 * public getters only look things up.
 */
#pragma once
#include "Audio/Playlist.h"
#include "Common/Event.h"
#include "Common/IActivitySource.h"
#include <string>

namespace Moltrask
{
class IPlaylistPlayer;
}

namespace Zarnith
{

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

    BgmController(IActivitySource& activities, Moltrask::IPlaylistPlayer& playlistPlayer, const Settings& settings);
    ~BgmController();
    // A copy would carry the same tokens, and its destructor would remove the original's
    // subscriptions.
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

    IActivitySource& m_activities;
    Moltrask::IPlaylistPlayer& m_playlistPlayer;
    // The controller's own copy: GetPlaylist returns pointers into it, which are valid only as
    // long as the controller lives.
    Settings m_settings;
    Moltrask::EventToken m_activityToken;
    Moltrask::EventToken m_audioToken;
    Moltrask::EventToken m_audioTypeToken;
};
} // namespace Zarnith
