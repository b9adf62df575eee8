/*
 * Loads the click and starts the song in Start, then plays the click on request. The click is
 * fetched before the music, so a missing catalog or song ends Start early without costing the
 * button its sound.
 */
#include "Scenes/TestCard/TestCardSound.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Audio/ClipLibrary.h"
#include "Platform/Engine/Audio/MusicPlayer.h"
#include "Platform/Engine/Debug.h"

namespace Zarnith
{
void TestCardSound::Start()
{
    // Decoded here, while the card loads, so that a click never reads a file.
    m_click = Engine::Application::Current().GetService<Engine::ClipLibrary>().Get(kClickClip);
    if (!m_music.LoadCatalog())
        return;
    const int song = m_music.Catalog().Find(kSong);
    if (song < 0)
    {
        Engine::Debug::LogError("TestCard: the song catalog has no song {0}", kSong);
        return;
    }
    // Layers count from 0, so a song with four layers gives 3 here.
    const int topLayer = static_cast<int>(m_music.Catalog().songs[static_cast<std::size_t>(song)].layers.size()) - 1;
    m_music.PlaySong(kSong, topLayer, kIntroFadeSeconds);
}

void TestCardSound::PlayClick()
{
    if (m_click)
        m_effects.PlayOneShot(m_click);
}
} // namespace Zarnith
