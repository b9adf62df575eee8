/*
 * Plays songs by giving each layer a mixer voice of its own and steering those voices afterwards.
 * A request resolves the song and loads its clips before it touches anything that sounds, so a
 * failed request leaves the current song playing. m_playing holds the voices of the current song;
 * a cross-fade or faded stop moves their handles to m_outgoing, where Pause, UnPause and
 * StopEverything still reach them. FixedUpdate polls the base layer to notice the end of a song
 * that does not loop.
 */
#include "Platform/Engine/Audio/MusicPlayer.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Audio/ClipLibrary.h"

namespace Engine
{
namespace
{
// Starting capacities, not limits: a larger song or more overlapping fades just make the vectors
// grow.
constexpr std::size_t kReservedLayers = 8;
constexpr std::size_t kReservedOutgoing = 32;

// NaN fails the comparison and infinity fails isfinite, so both join negative times at 0, which
// means an immediate change.
float SanitizeSeconds(float seconds) { return seconds > 0.0f && std::isfinite(seconds) ? seconds : 0.0f; }
} // namespace

MusicPlayer::MusicPlayer()
    : m_mixer(&Application::Current().GetService<Mixer>()), m_library(&Application::Current().GetService<ClipLibrary>())
{
    m_playing.layers.reserve(kReservedLayers);
    m_outgoing.reserve(kReservedOutgoing);
    m_mixer->SetBusGain(AudioBus::Music, m_globalVolume);
}

bool MusicPlayer::LoadCatalog(const std::filesystem::path& path)
{
    std::string error;
    std::optional<SongCatalog> catalog = SongCatalog::LoadFile(path.empty() ? SongCatalog::DefaultPath() : path, error);
    if (!catalog)
    {
        Debug::LogError("MusicPlayer: cannot load songs: {0}", error);
        return false;
    }
    SetCatalog(std::move(*catalog));
    return true;
}

void MusicPlayer::SetCatalog(SongCatalog catalog)
{
    // m_current is an index into the old catalog's songs, so playback must end and reset it before
    // the songs are replaced.
    StopEverything();
    m_catalog = std::move(catalog);
}

// Expects a result of Find: -1 is refused here, but an index past the last song is not tested for.
// With three layers, 0 to 2 pass.
bool MusicPlayer::IsLayerValid(int song, int layer) const
{
    return song >= 0 && layer >= 0 && static_cast<std::size_t>(layer) < m_catalog.songs[song].layers.size();
}

// Stops at the first clip that cannot be loaded and leaves the ones before it in clips, so the
// caller must discard the list on false.
bool MusicPlayer::LoadLayers(int song, std::vector<std::shared_ptr<const AudioClip>>& clips) const
{
    clips.clear();
    for (const std::string& name : m_catalog.songs[song].layers)
    {
        std::shared_ptr<const AudioClip> clip = m_library->Get(name);
        if (!clip)
            return false; // the library has logged why
        clips.push_back(std::move(clip));
    }
    return true;
}

void MusicPlayer::StartSong(int song, int layer, float fadeIn, std::vector<std::shared_ptr<const AudioClip>>& clips)
{
    // One batch: every layer's first sample lands on the same output frame.
    Mixer::Batch batch(*m_mixer);
    m_playing.Clear();
    m_playing.song = song;
    for (std::size_t i = 0; i < clips.size(); ++i)
    {
        // Layers above the requested one start too, at volume 0, so that they are in step when
        // faded in later. For layer 1 of three, 0 and 1 fade in and 2 runs silent.
        const bool audible = static_cast<int>(i) <= layer;
        VoiceSettings settings;
        settings.bus = AudioBus::Music;
        settings.loop = m_catalog.songs[song].loop;
        settings.volume = audible ? 1.0f : 0.0f;
        settings.fadeInSeconds = audible ? fadeIn : 0.0f;
        const VoiceHandle voice = m_mixer->Play(clips[i], settings);
        // Play has to come first, because this moves the pointer out of clips[i].
        m_playing.layers.push_back(LayerVoice{std::move(clips[i]), voice, audible});
    }
    m_current = song;
    m_currentLayer = layer;
    m_paused = false;
}

int MusicPlayer::PlaySong(std::string_view name, int layer, float introFade)
{
    const int song = name.empty() ? -1 : m_catalog.Find(name);
    if (!IsLayerValid(song, layer))
        return -1;
    std::vector<std::shared_ptr<const AudioClip>> clips;
    clips.reserve(m_catalog.songs[song].layers.size());
    if (!LoadLayers(song, clips))
        return -1;
    StopEverything();
    StartSong(song, layer, SanitizeSeconds(introFade), clips);
    return song;
}

bool MusicPlayer::CrossFadeToSong(std::string_view name, int layer, float crossFadeTime)
{
    const int song = name.empty() ? -1 : m_catalog.Find(name);
    if (!IsLayerValid(song, layer))
        return false;
    // The marker for the catalog's time is infinity, so it must be compared before
    // SanitizeSeconds, which would turn it into 0.
    const float seconds = SanitizeSeconds(crossFadeTime == kUseGlobalCrossFadeTime ? m_catalog.crossFadeTime : crossFadeTime);
    if (song == m_current)
    {
        // Already there: only the layers that differ fade.
        for (int i = 0; i < static_cast<int>(m_playing.layers.size()); ++i)
            if (m_playing.layers[i].audible != (i <= layer))
                FadeLayer(i, i <= layer, seconds);
        m_currentLayer = layer;
        return true;
    }
    std::vector<std::shared_ptr<const AudioClip>> clips;
    clips.reserve(m_catalog.songs[song].layers.size());
    if (!LoadLayers(song, clips))
        return false;
    if (m_paused)
        StopEverything(); // a paused song has nothing audible to fade from
    else
        FadeOutPlaying(seconds);
    StartSong(song, layer, seconds, clips);
    return true;
}

void MusicPlayer::FadeLayer(int layer, bool audible, float seconds)
{
    if (layer < 0 || static_cast<std::size_t>(layer) >= m_playing.layers.size())
        return;
    LayerVoice& voice = m_playing.layers[layer];
    voice.audible = audible;
    m_mixer->SetVolume(voice.voice, audible ? 1.0f : 0.0f, SanitizeSeconds(seconds));
    // The current layer is the top of the unbroken audible run from the base: with 0 and 2 audible
    // but not 1 it is 0, and with the base silent it is -1.
    int highest = -1;
    while (highest + 1 < static_cast<int>(m_playing.layers.size()) && m_playing.layers[highest + 1].audible)
        ++highest;
    m_currentLayer = highest;
}

void MusicPlayer::FadeOutPlaying(float seconds)
{
    // Voices that have finished fading are dropped here, so repeated cross-fades do not pile up
    // dead handles.
    std::erase_if(m_outgoing, [this](VoiceHandle voice) { return !m_mixer->IsSounding(voice); });
    for (const LayerVoice& layer : m_playing.layers)
    {
        m_mixer->FadeOutAndStop(layer.voice, seconds);
        m_outgoing.push_back(layer.voice);
    }
    m_playing.Clear();
    m_current = -1;
    m_currentLayer = -1;
}

void MusicPlayer::StopEverything()
{
    Mixer::Batch batch(*m_mixer);
    for (const LayerVoice& layer : m_playing.layers)
        m_mixer->Stop(layer.voice);
    for (VoiceHandle voice : m_outgoing)
        m_mixer->Stop(voice);
    m_outgoing.clear();
    m_playing.Clear();
    m_current = -1;
    m_currentLayer = -1;
    m_paused = false;
}

void MusicPlayer::Pause()
{
    Mixer::Batch batch(*m_mixer);
    for (const LayerVoice& layer : m_playing.layers)
        m_mixer->Pause(layer.voice);
    // Outgoing voices are included, or the tail of a cross-fade would go on sounding during the
    // pause.
    for (VoiceHandle voice : m_outgoing)
        m_mixer->Pause(voice);
    m_paused = true;
}

void MusicPlayer::UnPause()
{
    Mixer::Batch batch(*m_mixer);
    for (const LayerVoice& layer : m_playing.layers)
        m_mixer->Resume(layer.voice);
    for (VoiceHandle voice : m_outgoing)
        m_mixer->Resume(voice);
    m_paused = false;
}

void MusicPlayer::StopAll(float fadeOut)
{
    const float seconds = SanitizeSeconds(fadeOut);
    if (seconds == 0.0f || m_paused)
        StopEverything();
    else
        FadeOutPlaying(seconds);
}

void MusicPlayer::SetGlobalVolume(float volume)
{
    m_globalVolume = volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f; // NaN reads as silence
    m_mixer->SetBusGain(AudioBus::Music, m_globalVolume);
}

bool MusicPlayer::IsPlaying() const
{
    for (const LayerVoice& layer : m_playing.layers)
        if (m_mixer->IsPlaying(layer.voice))
            return true;
    for (VoiceHandle voice : m_outgoing)
        if (m_mixer->IsSounding(voice))
            return true;
    return false;
}

double MusicPlayer::SongTime() const
{
    return m_playing.layers.empty() ? 0.0 : m_mixer->PlaybackSeconds(m_playing.layers.front().voice);
}

void MusicPlayer::FixedUpdate()
{
    if (m_current < 0 || m_catalog.songs[m_current].loop || m_playing.layers.empty())
        return;
    // The player never stops its base layer without forgetting the song, so a base that no longer
    // sounds reached its end (its slot may even be in use again already).
    if (m_mixer->IsSounding(m_playing.layers.front().voice))
        return;
    const SongDefinition& finished = m_catalog.songs[m_current];
    StopEverything(); // longer layers end with the base
    // The state is already cleared, so the event cannot repeat on the next step and a handler may
    // start the next song at once. The argument refers into m_catalog, which StopEverything does
    // not change.
    SongFinished.Raise(finished);
}

void MusicPlayer::OnDestroy() { StopEverything(); }
} // namespace Engine
