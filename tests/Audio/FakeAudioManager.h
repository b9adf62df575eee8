/*
 * Stands in for the audio manager and turns each request into a line of text such as "crossfade
 * menu_b". No sound is made and fade times are ignored. Tests read the calls, or raise the
 * finished event themselves to act as a track's end.
 */
#pragma once
#include "Audio/IAudioManager.h"
#include <set>
#include <string>
#include <vector>

namespace AudioTests
{
// Records what the players ask of the music; knows a fixed set of songs.
class FakeAudioManager final : public Moltrask::IAudioManager
{
public:
    explicit FakeAudioManager(std::set<std::string> songs) : m_songs(std::move(songs)) {}

    bool PlayFromStart(std::string_view name, float fade) override { return Record("start", name); }
    bool CrossFade(std::string_view name, float fade) override { return Record("crossfade", name); }
    void Pause() override { calls.push_back("pause"); }
    void Resume() override { calls.push_back("resume"); }
    void Stop(float fade) override { calls.push_back("stop"); }
    Moltrask::Event<const std::string&>& TrackFinished() override { return m_finished; }

    void Finish(const std::string& name) { m_finished.Raise(name); }
    // Gives an empty string when nothing has been called yet.
    std::string Last() const { return calls.empty() ? std::string() : calls.back(); }

    std::vector<std::string> calls;

private:
    bool Record(const char* what, std::string_view name)
    {
        calls.push_back(std::string(what) + " " + std::string(name));
        // The call is recorded before the lookup, so a request for an unknown song is still listed
        // although it returns false.
        return m_songs.contains(std::string(name));
    }

    std::set<std::string> m_songs;
    Moltrask::Event<const std::string&> m_finished;
};
} // namespace AudioTests
