#pragma once
#include "Audio/ClipVariant.h"
#include "Platform/Engine/Component.h"
#include <limits>
#include <vector>

namespace Engine
{
class AudioSource;
}

namespace Moltrask
{
class SoundEffectJournal;

// Plays one of its clip variants as a one-shot on its source, with a random pitch and volume,
// limited by a delay between starts and a cap on instances that may still sound.
class SoundEffect : public Engine::Component
{
public:
    SoundEffect() = default;

    bool PlayOnEnable() const { return m_playOnEnable; }
    void SetPlayOnEnable(bool play) { m_playOnEnable = play; }
    Engine::AudioSource* Source() const { return m_source; }
    void SetSource(Engine::AudioSource* source) { m_source = source; }
    float MasterDelay() const { return m_masterDelay; }
    void SetMasterDelay(float seconds) { m_masterDelay = seconds; }
    // The play book is built from the clips present at the first play: set them before.
    const std::vector<ClipVariant>& Clips() const { return m_clips; }
    void SetClips(std::vector<ClipVariant> clips);

    // Takes the source on this object and its start-on-wake flag, as setting the component up does.
    void Setup();

    // -1 without clips or while the master delay has not passed since the last play.
    int GetRandomClipIndex();
    bool Play();
    bool Play(int index) { return PlayScheduled(index, 0.0); }
    // Plays the clip with its first sample that many real seconds from the current frame (before
    // it, when negative and not yet written), placed on the exact mixer frame; the limits count it
    // from the moment it will sound.
    bool PlayScheduled(int index, double delaySeconds);
    void Stop();
    // Length in seconds of a clip (0 for an invalid index or a missing clip).
    double ClipLength(int index) const;

protected:
    void OnEnable() override;

private:
    void EnsurePlayBook();
    static float RandomRange(float min, float max);

    bool m_playOnEnable = false;
    Engine::AudioSource* m_source = nullptr;
    float m_masterDelay = 0.0f;
    std::vector<ClipVariant> m_clips;
    double m_lastTimePlayed = -std::numeric_limits<double>::infinity();
    std::vector<std::vector<double>> m_playBook;
    bool m_playBookBuilt = false;
};
} // namespace Moltrask
