/*
 * Checks the audio settings from JSON text to playable effects. Clip, File and kEffect put
 * together a complete document, so a test spells out just the part it varies. Parse is tested for
 * the values it reads, the defaults it keeps and the messages it gives for malformed input. The
 * last test loads the settings from the default path, fills real components with Populate and
 * matches the playlists against the music player's catalog.
 */
#include "Audio/AudioSettings.h"
#include "Audio/SoundEffect.h"
#include "Platform/Engine/Audio/ClipLibrary.h"
#include "Platform/Engine/Audio/MusicPlayer.h"
#include <algorithm>
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Support/FrameDriver.h"
#include <gtest/gtest.h>

using Zarnith::AudioSettings;
using Zarnith::AudioSettingsError;

namespace
{
// The extra text goes in just before the closing brace, so it must bring its own leading comma, as
// in , "Loud": 1.
std::string Clip(const std::string& extra = "")
{
    return R"({"Clip": "c", "MinVolume": 0.5, "MaxVolume": 1, "MinPitch": 0.9, "MaxPitch": 1.1, "HardCap": 2, "Delay": 0.05)" +
           extra + "}";
}

// A file whose every common event has the given effect, the gameplay effects as given and any
// further top-level members.
std::string File(const std::string& effect, const std::string& gameplay = "{}", const std::string& more = "")
{
    std::string common;
    // Built from kEventNames, because Parse rejects a document in which a common event is missing.
    // The separator is left out before the first entry.
    for (const std::string_view name : Zarnith::CommonSfx::kEventNames)
        common += (common.empty() ? "" : ", ") + ("\"" + std::string(name) + "\": " + effect);
    // The comma before the further members is written only when there are some, since JSON allows
    // no trailing comma.
    return R"({"CommonSfx": {)" + common + R"(}, "EffectsSet": )" + gameplay + (more.empty() ? "" : ", " + more) + "}";
}

// The smallest effect the tests use: one clip and no MasterDelay, which may be left out.
const std::string kEffect = R"({"Clips": [)" + Clip() + "]}";
} // namespace

TEST(AudioSettingsTests, ReadsEffectsAndVariants)
{
    const AudioSettings settings =
        AudioSettings::Parse(File(R"({"MasterDelay": 0.1, "Clips": [)" + Clip() + "]}",
                                  R"({"ChainEffects": {"Clips": [)" + Clip() + ", " + Clip() + "]}}"));
    // File gives every common event the same effect, so looking at the first one is enough.
    const auto& button = settings.Common[0];
    EXPECT_FLOAT_EQ(button.MasterDelay, 0.1f);
    ASSERT_EQ(button.Clips.size(), 1u);
    EXPECT_EQ(button.Clips[0].Clip, "c");
    EXPECT_FLOAT_EQ(button.Clips[0].MinPitch, 0.9f);
    EXPECT_EQ(button.Clips[0].HardCap, 2);
    // Gameplay effects are optional, unlike the common events. A slot missing from the JSON, such
    // as Lost below, stays without a value instead of being an error.
    const auto& chain = settings.Gameplay[static_cast<std::size_t>(Zarnith::EffectsSet::Slot::ChainEffects)];
    ASSERT_TRUE(chain.has_value());
    EXPECT_EQ(chain->Clips.size(), 2u);
    EXPECT_FALSE(settings.Gameplay[static_cast<std::size_t>(Zarnith::EffectsSet::Slot::Lost)].has_value());
}

// The background playlists and the drum's timing; a file without them keeps the defaults.
TEST(AudioSettingsTests, ReadsPlaylistsAndTheDrum)
{
    const AudioSettings settings = AudioSettings::Parse(
        File(kEffect, "{}",
             R"("Playlists": {"MainMenu": {"Tracks": ["menu_a", "menu_b"], "RestartWhenOver": true},
                              "Gameplay": {"Tracks": ["play"], "RestartWhenOver": false}},
                "Drum": {"Anticipation": 0.035, "Metre": 3})"));
    // The name comes from the key in the JSON, as the playlist object has no name member of its
    // own.
    EXPECT_EQ(settings.Playlists.MainMenuPlaylist.Name, "MainMenu");
    EXPECT_EQ(settings.Playlists.MainMenuPlaylist.Tracks, (std::vector<std::string>{"menu_a", "menu_b"}));
    EXPECT_TRUE(settings.Playlists.MainMenuPlaylist.RestartWhenOver);
    EXPECT_EQ(settings.Playlists.GameplayPlaylist.Tracks, std::vector<std::string>{"play"});
    EXPECT_FALSE(settings.Playlists.GameplayPlaylist.RestartWhenOver);
    // Credits is not in the text; a playlist left out ends up with no tracks and raises no error.
    EXPECT_TRUE(settings.Playlists.CreditsPlaylist.Tracks.empty());
    EXPECT_FLOAT_EQ(settings.Drum.Anticipation, 0.035f);
    EXPECT_EQ(settings.Drum.Metre, 3);

    // The text has no Drum member at all here, so both values must come from the defaults.
    const AudioSettings defaults = AudioSettings::Parse(File(kEffect));
    EXPECT_FLOAT_EQ(defaults.Drum.Anticipation, 0.02f);
    EXPECT_EQ(defaults.Drum.Metre, 4);
}

TEST(AudioSettingsTests, MalformedFilesAreRejectedWithThePlaceNamed)
{
    const std::string good = R"({"Clips": [)" + Clip() + "]}";
    // The message is the part of the error text that must appear, mostly the path to the offending
    // place followed by the reason.
    struct Case
    {
        std::string json;
        const char* message;
    };
    // Some documents break several rules, and the message expected is for the one met first. A
    // clip with nothing but "Clip" lacks many keys, yet MinVolume is named; with MinVolume given
    // as text, its type is reported before the keys that are still missing. The 50000 brackets are
    // never closed, but the nesting limit is what must be reported, so depth has to be checked
    // while reading. "Drum" is a valid member at the top level and unknown only inside EffectsSet.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {"{\"CommonSfx\": 1e999}", "not valid JSON"}, // too large for a double
        {"{\"CommonSfx\": " + std::string(50000, '[') + "}", "the file: is nested deeper than 32 levels"},
        {"[]", "top level: must be an object"},
        {File(good, R"({"Drum": )" + good + "}"), "EffectsSet: unknown effect 'Drum'"},
        {R"({"CommonSfx": {}, "EffectsSet": {}})", "CommonSfx: missing event 'ButtonSfx'"},
        {File(R"({"Clips": []})"), "CommonSfx.ButtonSfx.Clips: must be a non-empty array"},
        {File(R"({"Clips": [)" + Clip(R"(, "Loud": 1)") + "]}"), "CommonSfx.ButtonSfx.Clips[0]: unknown key 'Loud'"},
        {File(R"({"Clips": [{"Clip": "c"}]})"), "CommonSfx.ButtonSfx.Clips[0]: missing key 'MinVolume'"},
        {File(R"({"Clips": [{"Clip": "c", "MinVolume": "loud"}]})"), "CommonSfx.ButtonSfx.Clips[0].MinVolume: must be a number"},
        {File(R"({"Clips": [{"Clip": "c", "MinVolume": 1, "MaxVolume": 1, "MinPitch": 0, "MaxPitch": 1, "HardCap": 0, "Delay": 0}]})"),
         "CommonSfx.ButtonSfx.Clips[0].MinPitch: 0 is outside"},
        {File(R"({"Clips": [{"Clip": "c", "MinVolume": 1, "MaxVolume": 0.5, "MinPitch": 1, "MaxPitch": 1, "HardCap": 0, "Delay": 0}]})"),
         "CommonSfx.ButtonSfx.Clips[0]: MinVolume is above MaxVolume"},
        {File(R"({"Clips": [{"Clip": "c", "MinVolume": 1, "MaxVolume": 1, "MinPitch": 1, "MaxPitch": 1, "HardCap": 1.5, "Delay": 0}]})"),
         "CommonSfx.ButtonSfx.Clips[0].HardCap: must be an integer"},
        {File(kEffect, "{}", R"("Playlists": {"Intro": {"Tracks": [], "RestartWhenOver": true}})"),
         "Playlists: unknown key 'Intro'"},
        {File(kEffect, "{}", R"("Playlists": {"Credits": {"Tracks": ["a", 2], "RestartWhenOver": true}})"),
         "Playlists.Credits.Tracks: must be an array of song names"},
        {File(kEffect, "{}", R"("Playlists": {"Credits": {"Tracks": ["a"]}})"),
         "Playlists.Credits: missing key 'RestartWhenOver'"},
        {File(kEffect, "{}", R"("Drum": {"Anticipation": -0.01, "Metre": 4})"), "Drum.Anticipation: -0.01 is outside"},
        {File(kEffect, "{}", R"("Drum": {"Anticipation": 0.02, "Metre": 0})"), "Drum.Metre: must be an integer in [1, 64]"},
    };
    for (const Case& c : cases)
    {
        // Caught by hand because the text is examined too, which EXPECT_THROW would not allow. An
        // exception of another type leaves the loop and fails the test.
        try
        {
            AudioSettings::Parse(c.json);
            ADD_FAILURE() << "accepted: " << c.message;
        }
        catch (const AudioSettingsError& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            // rfind with position 0 can match at the very start and nowhere else, so this checks
            // the prefix. Parse adds it even though the text comes from memory and not from a
            // file.
            EXPECT_EQ(std::string(error.what()).rfind("AudioSettings.json: ", 0), 0u) << error.what();
        }
    }
    // A file that cannot be opened gives the same exception type as a malformed one, so a caller
    // needs one handler for both.
    EXPECT_THROW(AudioSettings::Load("/nonexistent/AudioSettings.json"), AudioSettingsError);
}

// The designer's file names only sounds the build synthesizes, and every gameplay slot is set.
TEST(AudioSettingsTests, ShippedSettingsResolveEveryClip)
{
    TestSupport::FrameDriver driver;
    auto& library = driver.App().GetService<Engine::ClipLibrary>();
    const AudioSettings settings = AudioSettings::Load(AudioSettings::DefaultPath());
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Game");
    auto& common = scene.CreateObject("common").AddComponent<Zarnith::CommonSfx>();
    auto& set = scene.CreateObject("effects").AddComponent<Zarnith::EffectsSet>();
    // Populate asks this function for a clip by name, so the settings need not know the library
    // themselves.
    const auto resolve = [&](std::string_view name) { return library.Get(name); };
    // Opened before both Populate calls, so that errors logged by either are counted.
    Engine::LogCapture log;
    settings.Populate(common, scene, resolve);
    settings.Populate(set, scene, resolve);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    for (int i = 0; i < Zarnith::CommonSfx::kEventCount; ++i)
        EXPECT_EQ(common.GetSoundEffect(static_cast<Zarnith::CommonSfx::Event>(i))->Clips().size(), 1u);
    // Asserted, not just expected, because slots are dereferenced below and a null one would crash
    // the test run.
    for (int i = 0; i < Zarnith::EffectsSet::kSlotCount; ++i)
        ASSERT_NE(set.Get(static_cast<Zarnith::EffectsSet::Slot>(i)), nullptr) << Zarnith::EffectsSet::kSlotNames[i];
    EXPECT_EQ(set.IntervalSfx()->Clips().size(), 2u);
    EXPECT_EQ(set.ChainEffects()->Clips().size(), 8u);
    // Clip names count from 1 and indices from 0, so index 7 holds "chain_08". This also shows
    // that the variants keep their order.
    EXPECT_EQ(set.ChainEffects()->Clips()[7].Clip->Name(), "chain_08");

    // Every playlist plays songs of the music player's catalog.
    Engine::MusicPlayer& player = scene.CreateObject("music").AddComponent<Engine::MusicPlayer>();
    // Without a catalog every track below would be reported as unknown, so the test stops here if
    // loading fails.
    ASSERT_TRUE(player.LoadCatalog());
    const auto& playlists = settings.Playlists;
    for (const Moltrask::Playlist* playlist :
         {&playlists.CreditsPlaylist, &playlists.MainMenuPlaylist, &playlists.SkinSelectionPlaylist,
          &playlists.LevelSelectionPlaylist, &playlists.GameplayPlaylist})
    {
        // An empty playlist would pass the loop below without a single check, so it is refused
        // first.
        ASSERT_FALSE(playlist->Tracks.empty()) << playlist->Name;
        // A track must equal the name of a song, not that of a clip the song is made of.
        for (const std::string& track : playlist->Tracks)
            EXPECT_TRUE(std::any_of(player.Catalog().songs.begin(), player.Catalog().songs.end(),
                                    [&track](const auto& song) { return song.name == track; }))
                << playlist->Name << ": " << track;
    }
}
