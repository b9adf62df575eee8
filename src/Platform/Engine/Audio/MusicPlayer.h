#pragma once
#include <filesystem>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/Mixer.h"
#include "Platform/Engine/Audio/SongCatalog.h"
#include "Platform/Engine/FixedStepComponent.h"
#include "Platform/Engine/Event.h"

namespace Engine
{
class ClipLibrary;

// The layered music player: a component that plays the songs of a SongCatalog. A song's layers
// start on the same output frame and stay sample-locked; playing "layer L" makes layers 0..L
// audible while the others run silent, ready to be faded in. Fades are ramps inside the mixer, so
// they are smooth and follow real time; the global volume is the mixer's Music bus.
class MusicPlayer : public FixedStepComponent
{
public:
    static constexpr float kUseGlobalCrossFadeTime = std::numeric_limits<float>::infinity();

    MusicPlayer();

    // Loads Songs.json (SongCatalog::DefaultPath() when empty); on error logs it, keeps the songs
    // it had and answers false. The player starts with no songs: its owner loads them once.
    bool LoadCatalog(const std::filesystem::path& path = {});
    void SetCatalog(SongCatalog catalog);
    const SongCatalog& Catalog() const { return m_catalog; }

    // Starts the song from its beginning with layers 0..layer audible; the previous song stops at
    // once. introFade 0 starts at full volume, otherwise it fades in over that many seconds.
    // Returns the song's number, or -1 when the name is empty, names no song, the layer does not
    // exist or a layer's clip cannot be loaded.
    int PlaySong(std::string_view name, int layer, float introFade);
    // Cross-fades from whatever sounds to the song (from its beginning) over the time; positive
    // infinity selects GlobalCrossFadeTime(). True exactly when the song and layer exist (and its
    // clips load). Asking for the current song changes nothing but the audible layers (paused, it
    // stays paused); a request during a running fade starts a new cross-fade from the levels reached.
    bool CrossFadeToSong(std::string_view name, int layer, float crossFadeTime = kUseGlobalCrossFadeTime);
    // Fades one layer of the current song in or out (layers stay in sync).
    void FadeLayer(int layer, bool audible, float seconds);

    // Pauses every voice of the player; UnPause resumes them where they stood.
    void Pause();
    void UnPause();
    bool IsPaused() const { return m_paused; }
    // 0, or while paused: stops at once; otherwise fades out over the time, then stops.
    void StopAll(float fadeOut);

    // The global volume in [0, 1]; values outside are clamped.
    float GlobalVolume() const { return m_globalVolume; }
    void SetGlobalVolume(float volume);
    float GlobalCrossFadeTime() const { return m_catalog.crossFadeTime; }

    // The song that sounds now (-1 none) and whether any voice of the player is still sounding.
    int CurrentSong() const { return m_current; }
    bool IsPlaying() const;
    // Seconds into the current song (0 without one).
    double SongTime() const;

    // Raised once, from FixedUpdate, when a song that does not loop ends by itself.
    Event<const SongDefinition&> SongFinished;

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    struct LayerVoice
    {
        std::shared_ptr<const AudioClip> clip;
        VoiceHandle voice;
        bool audible = false;
    };
    struct PlayingSong
    {
        int song = -1;
        std::vector<LayerVoice> layers;
        void Clear() { song = -1; layers.clear(); }
    };

    bool LoadLayers(int song, std::vector<std::shared_ptr<const AudioClip>>& clips) const;
    void StartSong(int song, int layer, float fadeIn, std::vector<std::shared_ptr<const AudioClip>>& clips);
    void FadeOutPlaying(float seconds);
    void StopEverything();
    bool IsLayerValid(int song, int layer) const;

    SongCatalog m_catalog;
    Mixer* m_mixer = nullptr;
    ClipLibrary* m_library = nullptr;
    PlayingSong m_playing;   // the song that is (becoming) audible
    std::vector<VoiceHandle> m_outgoing; // voices fading out; the mixer frees them at silence
    int m_current = -1;
    int m_currentLayer = -1;
    float m_globalVolume = 1.0f;
    bool m_paused = false;
};
} // namespace Engine
