#include <gtest/gtest.h>

#include "Audio/VolumePreference.h"
#include "Platform/Engine/Audio/AudioTestSupport.h"
#include "Persistence/Preferences.h"
#include "Persistence/TemporaryDataFolder.h"
#include "Platform/Engine/Audio/Mixer.h"
#include "Platform/Engine/Preferences/PreferenceStore.h"

using namespace Zarnith;
using AudioTestSupport::ConstantClip;

namespace
{
class VolumePreferenceTest : public AudioTestSupport::AudioTest
{
protected:
    VolumePreferenceTest() { Preferences::SetStore(&m_store); }
    ~VolumePreferenceTest() override { Preferences::SetStore(nullptr); }

    TestSupport::TemporaryDataFolder m_folder;
    Engine::FileSystem m_files;
    Engine::PreferenceStore m_store{m_folder.Data() / "preferences.json", m_files};
};
} // namespace

// The stored volumes hold from the start; a change is heard within the mixer's short de-click
// ramp, on its own bus only, and a later fade of the bus gain keeps the player's level under it.
TEST_F(VolumePreferenceTest, VolumesReachTheMixerAtOnceAndOutlastGainChanges)
{
    Preferences::SetMusicVolume(50);
    VolumePreference volumes(GetMixer());
    EXPECT_FLOAT_EQ(GetMixer().BusVolume(Engine::AudioBus::Music), 0.25f);
    EXPECT_FLOAT_EQ(GetMixer().BusVolume(Engine::AudioBus::Effects), 1.0f);

    Engine::VoiceSettings music;
    music.bus = Engine::AudioBus::Music;
    GetMixer().Play(ConstantClip(1.0, 0.8f, 0.8f), music);
    RunUntil(0.1);
    EXPECT_NEAR(Left(0.05), 0.8f * 0.25f, 1e-5);

    Preferences::SetMusicVolume(0);
    RunUntil(0.2);
    EXPECT_NEAR(Left(0.19), 0.0f, 1e-5);

    Preferences::SetMusicVolume(100);
    GetMixer().SetBusGain(Engine::AudioBus::Music, 0.5f); // the music player fading
    Preferences::SetEffectsVolume(20);
    RunUntil(0.3);
    EXPECT_NEAR(Left(0.29), 0.8f * 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(GetMixer().BusVolume(Engine::AudioBus::Effects), VolumePreference::GainOf(20));
}
