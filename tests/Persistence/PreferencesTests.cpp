/*
 * Checks that the static Preferences functions read and write through whichever store is attached,
 * raise no event when a setter repeats the current value, and keep bad values from getting
 * through. The fixture attaches a store on a temporary file and counts the events. Tests about
 * persistence open a second store on the same file and attach that one, which stands in for a
 * restart of the game.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Persistence/Preferences.h"
#include "Platform/Engine/Debug.h"
#include "Persistence/TemporaryDataFolder.h"
#include "Platform/Engine/Preferences/PreferenceStore.h"
#include "Platform/Engine/Window.h"

using namespace Zarnith;

namespace
{
// Preferences is static, so its store pointer and event handlers outlive a test. The fixture
// therefore undoes in its destructor everything its constructor attached.
class PreferencesTest : public ::testing::Test
{
protected:
    PreferencesTest()
    {
        Preferences::SetStore(&m_store);
        m_tokens[0] = Preferences::AudioToggled.Add([this] { ++m_audioToggled; });
        m_tokens[1] = Preferences::AudioTypeToggled.Add([this] { ++m_typeToggled; });
        m_tokens[2] = Preferences::DataConsentChanged.Add([this] { ++m_consentChanged; });
    }
    ~PreferencesTest() override
    {
        // This body runs before the members are destroyed, so Preferences lets go of m_store while
        // it still exists. The handlers capture this and have to go for the same reason.
        Preferences::SetStore(nullptr);
        Preferences::AudioToggled.Remove(m_tokens[0]);
        Preferences::AudioTypeToggled.Remove(m_tokens[1]);
        Preferences::DataConsentChanged.Remove(m_tokens[2]);
    }

    TestSupport::TemporaryDataFolder m_folder;
    Engine::FileSystem m_files;
    // Built from m_folder and m_files, so it must stay declared after both.
    Engine::PreferenceStore m_store{m_folder.Data() / "preferences.json", m_files};
    int m_audioToggled = 0, m_typeToggled = 0, m_consentChanged = 0;
    Moltrask::EventToken m_tokens[3];
};
} // namespace

TEST_F(PreferencesTest, ANewDeviceHasTheDefaults)
{
    EXPECT_TRUE(Preferences::Audio());
    EXPECT_EQ(Preferences::AudioType(), AudioType::Sfx);
    EXPECT_EQ(Preferences::DataConsent(), DataConsent::Unset);
    EXPECT_FALSE(Preferences::TutorialSeen());
    EXPECT_FALSE(m_store.HasKey("AUDIO"));
}

TEST_F(PreferencesTest, SettersRaiseOnlyOnAChange)
{
    Preferences::SetAudio(true);
    EXPECT_EQ(m_audioToggled, 0);
    // Audio is already true by default, so setting true changes nothing and the key stays absent.
    EXPECT_FALSE(m_store.HasKey("AUDIO")) << "an unchanged value is not even stored";
    Preferences::SetAudio(false);
    EXPECT_EQ(m_audioToggled, 1);
    EXPECT_EQ(m_store.GetInt("AUDIO"), 0);

    Preferences::SetDataConsent(DataConsent::Declined);
    Preferences::SetDataConsent(DataConsent::Declined);
    EXPECT_EQ(m_consentChanged, 1);
    // Declined is stored as 0. The fallback of -5 tells a stored 0 apart from a missing key.
    EXPECT_EQ(m_store.GetInt("DATA_CONSENT", -5), 0);

    Preferences::SetTutorialSeen(true);
    EXPECT_TRUE(Preferences::TutorialSeen());
}

TEST_F(PreferencesTest, ToggleAudioTypeAlwaysRaisesAndTwiceReturns)
{
    Preferences::ToggleAudioType();
    EXPECT_EQ(Preferences::AudioType(), AudioType::Music);
    Preferences::ToggleAudioType();
    EXPECT_EQ(Preferences::AudioType(), AudioType::Sfx);
    EXPECT_EQ(m_typeToggled, 2);
    // Unlike the toggle, the setter compares first: Sfx is already selected after two toggles, so
    // the count stays at 2.
    Preferences::SetAudioType(AudioType::Sfx);
    EXPECT_EQ(m_typeToggled, 2);
}

TEST_F(PreferencesTest, ValuesPersistInTheStoreFile)
{
    Preferences::SetAudio(false);
    Preferences::SetDataConsent(DataConsent::Accepted);
    // The fixture's store is still open here, so this passes only if the setters have already
    // written the file rather than leaving it to the store's destructor.
    Engine::PreferenceStore reopened(m_folder.Data() / "preferences.json", m_files);
    Preferences::SetStore(&reopened);
    EXPECT_FALSE(Preferences::Audio());
    EXPECT_EQ(Preferences::DataConsent(), DataConsent::Accepted);
}

// Offsets within half a second are kept; others are refused, logged, and leave the stored one.
TEST_F(PreferencesTest, OffsetsOutsideHalfASecondAreRefused)
{
    EXPECT_EQ(Preferences::InputOffset(), 0.0);
    ASSERT_TRUE(Preferences::SetInputOffset(0.125));
    // The limit itself is allowed: exactly -0.5 is accepted, while 0.5001 below is refused.
    ASSERT_TRUE(Preferences::SetAudioOffset(-0.5));
    EXPECT_NEAR(Preferences::InputOffset(), 0.125, 1e-6);
    EXPECT_NEAR(Preferences::AudioOffset(), -0.5, 1e-6);
    std::vector<std::string> errors;
    const int sink = Engine::Debug::AddSink([&errors](const Engine::LogEntry& entry) {
        if (entry.type == Engine::LogType::Error)
            errors.push_back(entry.message);
    });
    // NaN compares false with everything, so a check that only asks whether the value is too large
    // or too small would let it through.
    for (const double refused : {0.5001, -2.0, std::numeric_limits<double>::quiet_NaN()})
    {
        EXPECT_FALSE(Preferences::SetInputOffset(refused));
        EXPECT_FALSE(Preferences::SetAudioOffset(refused));
    }
    // The sink holds a reference to the local errors vector and must be removed before that goes
    // out of scope.
    Engine::Debug::RemoveSink(sink);
    EXPECT_NEAR(Preferences::InputOffset(), 0.125, 1e-6);
    EXPECT_NEAR(Preferences::AudioOffset(), -0.5, 1e-6);
    // Three refused values through two setters give six errors. The first comes from the input
    // offset, so it has to name that key.
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_NE(errors[0].find("INPUT_OFFSET"), std::string::npos) << errors[0];
}

TEST_F(PreferencesTest, WindowChoicesPersistAndCountInIsOffByDefault)
{
    EXPECT_FALSE(Preferences::Fullscreen());
    EXPECT_FALSE(Preferences::CountInAfterPause());
    // A window that was never stored reads as an empty optional, not as a width of 0.
    EXPECT_FALSE(Preferences::WindowGeometry().width.has_value());
    Preferences::SetFullscreen(true);
    Preferences::SetCountInAfterPause(true);
    // The order is x, y, width, height. A negative x is a valid position and has to come back
    // unchanged.
    Preferences::SetWindowGeometry({-40, 25, 700, 1244});
    Engine::PreferenceStore reopened(m_folder.Data() / "preferences.json", m_files);
    Preferences::SetStore(&reopened);
    EXPECT_TRUE(Preferences::Fullscreen());
    EXPECT_TRUE(Preferences::CountInAfterPause());
    const Preferences::StoredWindowGeometry geometry = Preferences::WindowGeometry();
    EXPECT_EQ(geometry.x, -40);
    EXPECT_EQ(geometry.y, 25);
    EXPECT_EQ(geometry.width, 700);
    EXPECT_EQ(geometry.height, 1244);
}

// A damaged value costs its own key and nothing else.
TEST_F(PreferencesTest, ADamagedWindowValueDropsOnlyItsKey)
{
    struct Case
    {
        const char* key;
        const char* stored;
    };
    // The damage covers numbers out of range, a string where a number belongs, a flag that is
    // neither 0 nor 1, and a fraction.
    for (const Case& damaged : {Case{"WINDOW_WIDTH", "50"}, Case{"WINDOW_HEIGHT", "99999"}, Case{"WINDOW_X", "\"left\""},
                                Case{"WINDOW_Y", "1e9"}, Case{"FULLSCREEN", "7"}, Case{"COUNT_IN_AFTER_PAUSE", "0.5"}})
    {
        SCOPED_TRACE(damaged.key);
        // The damaged entry is appended after a good one with the same key, for example width 600
        // and later width 50. The test relies on the last of two equal keys winning when the file
        // is parsed.
        const std::string text = std::string(R"({"WINDOW_X": 10, "WINDOW_Y": 20, "WINDOW_WIDTH": 600, "WINDOW_HEIGHT": 1000,)") +
                                 R"( "FULLSCREEN": 1, "COUNT_IN_AFTER_PAUSE": 1, ")" + damaged.key + "\": " + damaged.stored + "}";
        ASSERT_TRUE(m_files.WriteAtomic(m_folder.Data() / "damaged.json", text));
        Engine::PreferenceStore store(m_folder.Data() / "damaged.json", m_files);
        Preferences::SetStore(&store);
        const Preferences::StoredWindowGeometry geometry = Preferences::WindowGeometry();
        const std::string key = damaged.key;
        EXPECT_EQ(geometry.x, key == "WINDOW_X" ? std::nullopt : std::optional<int>(10));
        EXPECT_EQ(geometry.y, key == "WINDOW_Y" ? std::nullopt : std::optional<int>(20));
        EXPECT_EQ(geometry.width, key == "WINDOW_WIDTH" ? std::nullopt : std::optional<int>(600));
        EXPECT_EQ(geometry.height, key == "WINDOW_HEIGHT" ? std::nullopt : std::optional<int>(1000));
        // A damaged flag falls back to false, the default. The undamaged one was stored as 1, so
        // it reads true.
        EXPECT_EQ(Preferences::Fullscreen(), key != "FULLSCREEN");
        EXPECT_EQ(Preferences::CountInAfterPause(), key != "COUNT_IN_AFTER_PAUSE");
        EXPECT_FALSE(store.HasKey(damaged.key)) << "the damaged key is dropped from the file";
        // Opening the file again shows that the removal reached the disk and not just the store in
        // memory.
        Engine::PreferenceStore reopened(m_folder.Data() / "damaged.json", m_files);
        EXPECT_FALSE(reopened.HasKey(damaged.key));
        EXPECT_TRUE(reopened.HasKey("FULLSCREEN") || key == "FULLSCREEN");
    }
}
