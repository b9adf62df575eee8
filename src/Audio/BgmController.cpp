/*
 * Turns activity changes and the two sound preferences into calls on the playlist player. An
 * activity change opens that screen's playlist, or stops the music where there is none. The
 * preference handlers choose no playlist themselves: they start or stop whatever FadeTrack opened
 * last.
 */
#include "Audio/BgmController.h"
#include "Audio/IPlaylistPlayer.h"
#include "Persistence/Preferences.h"

namespace Zarnith
{
BgmController::BgmController(IActivitySource& activities, Moltrask::IPlaylistPlayer& playlistPlayer,
                             const Settings& settings)
    : m_activities(activities), m_playlistPlayer(playlistPlayer), m_settings(settings)
{
    m_activityToken = m_activities.ActivityChanges().Add(this, &BgmController::FadeTrack);
    m_audioToken = Preferences::AudioToggled.Add(this, &BgmController::ToggleMusic);
    m_audioTypeToken = Preferences::AudioTypeToggled.Add(this, &BgmController::AudioTypeToggled);
}

BgmController::~BgmController()
{
    // The subscriptions point at this object, so they must end with it; the activity source
    // therefore has to outlive the controller.
    m_activities.ActivityChanges().Remove(m_activityToken);
    Preferences::AudioToggled.Remove(m_audioToken);
    Preferences::AudioTypeToggled.Remove(m_audioTypeToken);
}

const Moltrask::Playlist* BgmController::GetPlaylist(GameActivity activity) const
{
    switch (activity)
    {
    case GameActivity::MainMenu:
        return &m_settings.MainMenuPlaylist;
    case GameActivity::Credits:
        return &m_settings.CreditsPlaylist;
    case GameActivity::SkinSelection:
        return &m_settings.SkinSelectionPlaylist;
    case GameActivity::LevelSelection:
        return &m_settings.LevelSelectionPlaylist;
    case GameActivity::SurvivalMode:
    case GameActivity::LevelMode:
        return &m_settings.GameplayPlaylist;
    // Leaderboards ends up here, and the null makes FadeTrack stop the music.
    default:
        return nullptr;
    }
}

std::string BgmController::GetSongName(GameActivity activity) const
{
    switch (activity)
    {
    case GameActivity::Leaderboards:
        return {};
    // Both modes answer with one name, just as they share one playlist in GetPlaylist.
    case GameActivity::SurvivalMode:
    case GameActivity::LevelMode:
        return "Gameplay";
    default:
        return std::string(ToString(activity));
    }
}

void BgmController::FadeTrack(GameActivity, GameActivity newActivity)
{
    const Moltrask::Playlist* playlist = GetPlaylist(newActivity);
    if (!playlist)
    {
        m_playlistPlayer.Stop();
        return;
    }
    // Loaded and opened even with audio off, so that ToggleMusic finds this screen's playlist
    // ready when the sound is switched on later.
    m_playlistPlayer.LoadPlaylist(*playlist);
    m_playlistPlayer.OpenPlaylist(playlist->Name);
    if (!Preferences::Audio())
        return;
    if (newActivity == GameActivity::LevelMode)
        m_playlistPlayer.Stop();
    else if (newActivity == GameActivity::SurvivalMode)
    {
        // With music chosen nothing starts here: SurvivalBgmSystem starts the tracks from the
        // phases of the run.
        if (Preferences::AudioType() == AudioType::Sfx)
            m_playlistPlayer.Stop();
    }
    else
        m_playlistPlayer.PlayNextTrack();
}

void BgmController::ToggleMusic()
{
    if (Preferences::Audio())
        m_playlistPlayer.PlayNextTrack();
    else
        m_playlistPlayer.Stop();
}

void BgmController::AudioTypeToggled()
{
    // Silence stays silence, and a level keeps its drum whatever the choice.
    if (!Preferences::Audio())
        return;
    // Switching to Music in SurvivalMode starts the next track; the same switch in LevelMode goes
    // to Stop, as does any switch to Sfx.
    if (Preferences::AudioType() == AudioType::Music && m_activities.Activity() != GameActivity::LevelMode)
        m_playlistPlayer.PlayNextTrack();
    else
        m_playlistPlayer.Stop();
}
} // namespace Zarnith
