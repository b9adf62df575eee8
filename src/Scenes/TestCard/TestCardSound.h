#pragma once
#include <memory>

#include "Platform/Engine/Component.h"

namespace Engine
{
class AudioClip;
class AudioSource;
class MusicPlayer;
} // namespace Engine

namespace Zarnith
{
// The test card's sound: a song of the catalog on the layered music player from the first
// frame, every layer audible, and the interface click for the button. Missing audio is logged
// and leaves the card silent, never broken.
class TestCardSound : public Engine::Component
{
public:
    static constexpr const char* kSong = "menu_a";
    static constexpr const char* kClickClip = "ui_button";
    static constexpr float kIntroFadeSeconds = 0.25f;

    TestCardSound(Engine::MusicPlayer& music, Engine::AudioSource& effects) : m_music(music), m_effects(effects) {}

    void PlayClick();

protected:
    void Start() override;

private:
    Engine::MusicPlayer& m_music;
    Engine::AudioSource& m_effects;
    std::shared_ptr<const Engine::AudioClip> m_click;
};
} // namespace Zarnith
