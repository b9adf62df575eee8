/*
 * Feeds sound files and song catalogs, many of them built byte by byte, to the loaders and checks
 * the decoded samples or the exact reason for refusal. Small helpers assemble WAV headers, so a
 * case can break a single field and leave the rest valid. The library tests write real files into
 * a folder of their own and look them up by name, and the catalog tests parse JSON text directly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "Platform/Engine/Audio/AudioTestSupport.h"
#include "Platform/Engine/Audio/AudioClipLoader.h"
#include "Platform/Engine/Audio/ClipLibrary.h"
#include "Platform/Engine/Audio/SongCatalog.h"
#include "Platform/Engine/Audio/WavWriter.h"
#include "Platform/Engine/Debug.h"
#include "Support/FrameDriver.h"

using namespace Engine;

namespace
{
// WAV stores numbers with the lowest byte first, so the shifts go from 0 up to 24 whatever the
// host's own byte order.
std::string U32(std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
std::string U16(std::uint16_t v) { return std::string{char(v), char(v >> 8)}; }

// The two derived fields follow from the others: 48000 Hz, one channel and 16 bits give 96000
// bytes per second and 2 bytes per frame. Odd arguments such as 12 bits or 0 channels are written
// as they come, so that the loader is the one to reject them.
std::string FormatChunk(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits)
{
    return "fmt " + U32(16) + U16(format) + U16(channels) + U32(rate) + U32(rate * channels * bits / 8) +
           U16(static_cast<std::uint16_t>(channels * bits / 8)) + U16(bits);
}
// Here comment is the offset of the packet's type byte. That byte and the six letters of vorbis
// take 7 bytes, and the 4-byte vendor length follows. It is copied because the offset need not be
// aligned for an integer.
std::size_t ReadVendorLength(const std::string& bytes, std::size_t comment)
{
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data() + comment + 7, 4);
    return length;
}
// The RIFF size counts the four letters of WAVE and the chunks, but not the 8 bytes before them: a
// lone 24-byte format chunk gives 28.
std::string Riff(const std::string& chunks) { return "RIFF" + U32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks; }

TEST(ClipLoading, MonoWavIsResampledTo48kStereo)
{
    const std::vector<float> source = AudioTestSupport::Sine(0.1, 300.0, 24000, 1);
    const ClipLoadResult result = AudioClipLoader::Decode("tone", WavWriter::Encode16(source, 1, 24000));
    ASSERT_TRUE(result) << result.error;
    const AudioClip& clip = *result.clip;
    EXPECT_EQ(clip.Name(), "tone");
    // Going from 24000 to 48000 Hz turns each of the 2400 source samples into two frames.
    EXPECT_EQ(clip.Frames(), 2 * source.size());
    EXPECT_NEAR(clip.Length(), 0.1, 1e-9);
    // Output is interleaved stereo at twice the rate, so source sample i sits at index 4i and the
    // frame interpolated after it at 4i + 2. The loop stops one sample early because the midpoint
    // needs a following neighbour.
    for (std::size_t i = 0; i + 1 < source.size(); i += 97)
    {
        EXPECT_NEAR(clip.Data()[4 * i], source[i], 1.0 / 32000);        // on an original sample
        EXPECT_NEAR(clip.Data()[4 * i + 1], source[i], 1.0 / 32000);    // right = left
        EXPECT_NEAR(clip.Data()[4 * i + 2], (source[i] + source[i + 1]) / 2, 1.0 / 32000); // between two
    }
}

// Every PCM size and float; a float that is not a number must not reach the mix.
TEST(ClipLoading, OtherPcmSizesAndFloatDecode)
{
    struct Case
    {
        std::uint16_t format, bits;
        std::string sample; // one mono sample
        float expected;
    };
    auto floatBytes = [](float value) {
        std::string bytes(4, '\0');
        std::memcpy(bytes.data(), &value, 4);
        return bytes;
    };
    // Four encodings of 0.5: 8-bit samples are unsigned around 128, so (192 - 128) / 128 = 0.5,
    // while the 24-bit and 32-bit integers hold half of their full scale. Lengths are passed to
    // the strings because the zero bytes would otherwise end them.
    for (const Case& c : {Case{1, 8, std::string(1, char(192)), 0.5f}, Case{1, 24, std::string("\x00\x00\x40", 3), 0.5f},
                          Case{1, 32, std::string("\x00\x00\x00\x40", 4), 0.5f}, Case{3, 32, floatBytes(0.5f), 0.5f},
                          Case{3, 32, floatBytes(std::nanf("")), 0.0f}})
    {
        SCOPED_TRACE(c.bits);
        std::string data;
        for (int i = 0; i < 48; ++i)
            data += c.sample;
        const ClipLoadResult result =
            AudioClipLoader::Decode("x", Riff(FormatChunk(c.format, 1, 48000, c.bits) + "data" + U32(static_cast<std::uint32_t>(data.size())) + data));
        ASSERT_TRUE(result) << result.error;
        EXPECT_EQ(result.clip->Frames(), 48u);
        // Index 10 is the left value of frame 5.
        EXPECT_FLOAT_EQ(result.clip->Data()[10], c.expected);
    }
}

TEST(ClipLoading, MalformedFilesGiveAClearError)
{
    const std::string format = FormatChunk(1, 1, 48000, 16);
    struct Case
    {
        const char* what;
        std::string bytes;
        const char* error;
    };
    // Each case spoils one thing, and its text must name that fault. Two need arithmetic: a single
    // sample at 384000 Hz is only an eighth of a 48000 Hz frame, so nothing remains after
    // resampling, and 700000 one-byte samples at 1000 Hz last 700 s, over the limit of 600.
    const Case cases[] = {
        {"empty", "", "neither WAV nor Ogg"},
        {"text", "hello, world", "neither WAV nor Ogg"},
        {"no format", Riff("data" + U32(2) + "ab"), "no format chunk"},
        {"no data", Riff(format), "no data chunk"},
        {"chunk past the end", Riff(format + "data" + U32(1000) + "ab"), "runs past the end"},
        {"short format", Riff("fmt " + U32(4) + "abcd"), "format chunk too short"},
        {"compressed", Riff(FormatChunk(2, 1, 48000, 4) + "data" + U32(2) + "ab"), "unsupported sample format 2"},
        {"12-bit", Riff(FormatChunk(1, 1, 48000, 12) + "data" + U32(2) + "ab"), "unsupported sample size"},
        {"no channels", Riff(FormatChunk(1, 0, 48000, 16) + "data" + U32(2) + "ab"), "unsupported channel count 0"},
        {"rate 0", Riff(FormatChunk(1, 1, 0, 16) + "data" + U32(2) + "ab"), "unsupported sample rate 0"},
        {"no samples", Riff(format + "data" + U32(0)), "no samples"},
        {"rate too high", Riff(FormatChunk(1, 1, 1000000, 16) + "data" + U32(2) + "ab"), "unsupported sample rate 1000000"},
        {"less than a frame", Riff(FormatChunk(1, 1, 384000, 16) + "data" + U32(2) + "ab"), "no samples"},
        {"too long", Riff(FormatChunk(1, 1, 1000, 8) + "data" + U32(700000) + std::string(700000, '\x80')), "longer than 600 seconds"},
        {"ogg garbage", "OggS" + std::string(200, '\x7f'), "truncated Ogg page"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const ClipLoadResult result = AudioClipLoader::Decode("bad", c.bytes);
        EXPECT_FALSE(result);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

TEST(ClipLoading, GeneratedOggMusicDecodes)
{
    // The synthesizer renders music as Ogg Vorbis at build time.
    const std::filesystem::path path = std::filesystem::path(ZARNITH_BINARY_DIR) / "generated" / "Audio" / "gameplay_a_0.ogg";
    const ClipLoadResult result = AudioClipLoader::LoadFile(path);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(result.clip->Name(), "gameplay_a_0");
    EXPECT_NEAR(result.clip->Length(), 8.0, 1e-3); // four bars at 120 bpm
    EXPECT_GT(result.clip->Peak(), 0.05f);
    EXPECT_LE(result.clip->Peak(), 1.0f);

    // The same file with lying lengths in its comment header is refused before it is decoded.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The type byte 3 before the name marks the comment header, so the search skips the
    // identification header, which has type 1.
    const std::size_t comment = bytes.find("\x03vorbis");
    ASSERT_NE(comment, std::string::npos);
    // The two fields are the vendor length, 7 bytes in, and the number of comments, which comes
    // right after the vendor text that starts at 11.
    for (std::size_t field : {comment + 7, comment + 11 + ReadVendorLength(bytes, comment)})
    {
        std::string broken = bytes;
        // Written lowest byte first, this is 2147483647, far more than the file can hold.
        broken.replace(field, 4, "\xff\xff\xff\x7f");
        const ClipLoadResult refused = AudioClipLoader::Decode("broken", broken);
        EXPECT_FALSE(refused);
        EXPECT_EQ(refused.error, "malformed Vorbis comment header");
    }
    // The cut falls one byte short of the end of the vendor length, so the header cannot be read
    // whole.
    EXPECT_FALSE(AudioClipLoader::Decode("cut", bytes.substr(0, comment + 10)));
}

class ClipLibraryTest : public ::testing::Test
{
protected:
    // The driver and the library are members, so they already exist when this body sets the
    // folders. The tests therefore rely on the library asking for the paths at lookup, not when it
    // is created.
    ClipLibraryTest()
    {
        m_root = AudioTestSupport::FreshFolder("zarnith_clip_library");
        Paths::SetGeneratedFolder(m_root / "generated");
        Paths::SetAssetsFolder(m_root / "assets");
    }
    // The folders are global state, so they are put back for whatever runs next in the same
    // process.
    ~ClipLibraryTest() override { Paths::Reset(); }

    void Write(const std::filesystem::path& folder, const std::string& name, float value)
    {
        // 480 mono samples are 10 ms, and each carries the same value, so the first sample is
        // enough to tell which folder a clip came from.
        const std::vector<float> samples(480, value);
        AudioTestSupport::WriteFile(folder / "Audio" / name, WavWriter::Encode16(samples, 1, 48000));
    }

    std::filesystem::path m_root;
    TestSupport::FrameDriver m_driver;
    ClipLibrary& m_library = m_driver.App().GetService<ClipLibrary>();
};

TEST_F(ClipLibraryTest, GeneratedClipsComeFirstAndAreShared)
{
    Write(m_root / "generated", "beep.wav", 0.5f);
    Write(m_root / "assets", "beep.wav", 0.25f);
    Write(m_root / "assets", "only_in_assets.wav", 0.25f);
    const auto beep = m_library.Get("beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_NEAR(beep->Data()[0], 0.5f, 1e-4);
    // Comparing the pointers shows that the second lookup returns the same clip object rather than
    // loading it again.
    EXPECT_EQ(m_library.Get("beep"), beep);
    EXPECT_NE(m_library.Get("only_in_assets"), nullptr);
}

TEST_F(ClipLibraryTest, MissingOrMalformedClipsAreLoggedAndNull)
{
    // The header is complete but no chunk follows it: the size of 4 covers only the word WAVE.
    AudioTestSupport::WriteFile(m_root / "generated" / "Audio" / "broken.wav", std::string("RIFF\x04\x00\x00\x00WAVE", 12));
    Write(m_root / "assets", "secret.wav", 0.5f);
    LogCapture log;
    EXPECT_EQ(m_library.Get("nothing"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Audio clip nothing not found in"));
    EXPECT_EQ(m_library.Get("broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "broken.wav: no format chunk"));
    EXPECT_EQ(m_library.Get("../assets/Audio/secret"), nullptr); // names are not paths
    EXPECT_EQ(log.Count(LogType::Error), 3u);
}

TEST(SongCatalogParsing, ReadsSongsAndRejectsBadDefinitions)
{
    std::string error;
    const auto catalog = SongCatalog::Parse(
        R"({"crossFadeTime": 1.5, "songs": [{"name": "a", "layers": ["a_0", "a_1"]}, {"name": "b", "loop": false, "layers": ["b_0"]}]})",
        error);
    ASSERT_TRUE(catalog) << error;
    EXPECT_FLOAT_EQ(catalog->crossFadeTime, 1.5f);
    ASSERT_EQ(catalog->songs.size(), 2u);
    // Song a leaves out the loop setting, which then defaults to true.
    EXPECT_TRUE(catalog->songs[0].loop);
    EXPECT_FALSE(catalog->songs[1].loop);
    // Find gives the song's index in the list, or -1 for an unknown name.
    EXPECT_EQ(catalog->Find("b"), 1);
    EXPECT_EQ(catalog->Find("c"), -1);

    struct Case
    {
        const char* json;
        const char* error;
    };
    for (const Case& c : {
             Case{"{", "not a JSON object"},
             Case{"[]", "not a JSON object"},
             Case{R"({"crossFadeTime": -1, "songs": []})", "crossFadeTime"},
             Case{R"({"songs": {}})", "\"songs\" must be an array"},
             Case{R"({"songs": [{"layers": ["x"]}]})", "song 0 has no name"},
             Case{R"({"songs": [{"name": "a", "layers": []}]})", "song a has no layers"},
             Case{R"({"songs": [{"name": "a", "layers": [3]}]})", "every layer must be a clip name"},
             Case{R"({"songs": [{"name": "a", "loop": 1, "layers": ["x"]}]})", "\"loop\" must be true or false"},
             Case{R"({"songs": [{"name": "a", "layers": ["x"]}, {"name": "a", "layers": ["y"]}]})", "defined twice"},
         })
    {
        SCOPED_TRACE(c.json);
        // The same error string serves every case, so each failed parse has to replace the text
        // left by the one before.
        EXPECT_FALSE(SongCatalog::Parse(c.json, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}
} // namespace
