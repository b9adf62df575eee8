// Renders the text descriptions of the game's sounds and songs into audio files:
//   zarnith_synth --out DIR FILE.synth...
// Effects become 16-bit mono WAV, song layers Ogg Vorbis; the same descriptions give the same bytes.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DescriptionParser.h"
#include "OggWriter.h"
#include "Platform/Engine/Audio/WavWriter.h"
#include "Renderers.h"

namespace fs = std::filesystem;
using namespace Engine::Synth;

namespace
{
constexpr float kOggQuality = 0.3f;

struct OutputFile
{
    std::string name;
    std::string bytes;
};

// Reads in binary mode so that the text holds the file's exact bytes. WriteIfChanged relies on
// this when it compares an existing file with newly encoded data.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw DescriptionError(path.string() + ": cannot be read");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes only what changed, through a temporary file, so a broken run never leaves half a file.
void WriteIfChanged(const fs::path& path, const std::string& bytes)
{
    std::error_code ignored;
    // Comparing sizes first avoids reading a file whose length already differs. The error_code
    // overloads keep a failed query from throwing; the file is then simply written again.
    if (fs::exists(path, ignored) && fs::file_size(path, ignored) == bytes.size() && ReadText(path) == bytes)
        return;
    // The temporary file sits beside its target, so the rename stays within one folder and
    // replaces the old file without copying.
    const fs::path temporary = path.string() + ".tmp";
    {
        // The enclosing block destroys the stream before the rename, so its buffer is flushed and
        // its handle closed by then.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    fs::rename(temporary, path);
}
} // namespace

int main(int argc, char** argv)
{
    fs::path outFolder;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        // Takes the next argument as the folder and skips it through ++i; if the option is
        // repeated, the last folder wins.
        if (argument == "--out" && i + 1 < argc)
            outFolder = argv[++i];
        else
            inputs.emplace_back(argument);
    }
    if (outFolder.empty() || inputs.empty())
    {
        std::fprintf(stderr, "usage: zarnith_synth --out DIR FILE.synth...\n");
        return 2;
    }
    const auto began = std::chrono::steady_clock::now();
    try
    {
        Descriptions descriptions;
        // Sorting makes the parse order, and with it the job order, independent of how the shell
        // listed the files.
        std::sort(inputs.begin(), inputs.end());
        for (const fs::path& input : inputs)
            DescriptionParser::Parse(ReadText(input), input.filename().string(), descriptions);

        // Every output name once, whoever makes it.
        std::set<std::string> names;
        auto claim = [&names](const std::string& name, const std::string& origin) {
            if (!names.insert(name).second)
                throw DescriptionError(origin + ": " + name + " is made twice");
        };
        for (const SoundDescription& sound : descriptions.sounds)
            claim(sound.name + ".wav", sound.origin);
        // Layer names are built here and again in the worker, and the two must match: a file
        // written under an unclaimed name would be removed by the cleanup below.
        for (const SongDescription& song : descriptions.songs)
            for (std::size_t layer = 0; layer < song.layers.size(); ++layer)
                claim(song.name + "_" + std::to_string(layer) + ".ogg", song.origin);

        // Each job renders one sound or one song; jobs are independent, so threads change nothing.
        const std::size_t jobs = descriptions.sounds.size() + descriptions.songs.size();
        // Sized before the threads start and never resized, so each job fills its own element
        // without a lock, and the results stay in job order whichever thread finishes first.
        std::vector<std::vector<OutputFile>> results(jobs);
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            // fetch_add hands each index to exactly one thread. Sounds come first: with 3 sounds
            // and 2 songs, jobs 0 to 2 are sounds and job 3 is songs[0].
            for (std::size_t job; (job = next.fetch_add(1)) < jobs;)
            {
                if (job < descriptions.sounds.size())
                {
                    const SoundDescription& sound = descriptions.sounds[job];
                    const std::vector<float> samples = Renderers::RenderSound(sound);
                    results[job].push_back({sound.name + ".wav", Engine::WavWriter::Encode16(samples, 1, 48000)});
                    continue;
                }
                const SongDescription& song = descriptions.songs[job - descriptions.sounds.size()];
                const std::vector<std::vector<float>> layers = Renderers::RenderSong(song);
                for (std::size_t layer = 0; layer < layers.size(); ++layer)
                {
                    const std::string name = song.name + "_" + std::to_string(layer);
                    // The second argument is derived from the layer's name, not from the job
                    // number or thread, so adding other sounds does not alter it.
                    results[job].push_back({name + ".ogg", OggWriter::EncodeStereo(layers[layer], Renderers::Hash(name), kOggQuality)});
                }
            }
        };
        // hardware_concurrency may return 0 when the count is unknown; the outer max then still
        // gives one thread. With 16 cores the result is 8.
        const unsigned threadCount = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
        std::vector<std::thread> threads;
        for (unsigned i = 0; i < threadCount; ++i)
            threads.emplace_back(work);
        // The results may be read only after every worker has been joined.
        for (std::thread& thread : threads)
            thread.join();

        // Nothing touches the output folder until all jobs are done, so a parse error or a name
        // clash leaves it as it was.
        fs::create_directories(outFolder);
        std::size_t totalBytes = 0;
        for (const std::vector<OutputFile>& files : results)
            for (const OutputFile& file : files)
            {
                WriteIfChanged(outFolder / file.name, file.bytes);
                // Counts unchanged files too, so the total describes the whole set and not just
                // what was written.
                totalBytes += file.bytes.size();
            }
        // Files of sounds that no longer exist would still be found by name: remove them.
        for (const fs::directory_entry& entry : fs::directory_iterator(outFolder))
        {
            const std::string extension = entry.path().extension().string();
            // The output folder belongs to this tool: any .wav or .ogg directly in it that this
            // run did not claim is deleted, so a run needs the full list of descriptions.
            if ((extension == ".wav" || extension == ".ogg") && !names.count(entry.path().filename().string()))
                fs::remove(entry.path());
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::printf("zarnith_synth: %zu sounds, %zu songs, %zu files, %.1f KiB in %.2f s\n", descriptions.sounds.size(),
                    descriptions.songs.size(), names.size(), static_cast<double>(totalBytes) / 1024.0, seconds);
        return 0;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "zarnith_synth: %s\n", error.what());
        return 1;
    }
}
