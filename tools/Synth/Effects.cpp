/*
 * Adds reverb and echo tails to a dry mix, reading a mono send and accumulating into the left and
 * right buffers, which must hold at least as many frames as the send. Reverb runs each sample
 * through two ReverbChannel objects, where parallel Comb delays build the decay and serial AllPass
 * delays thicken it; echo needs just one delay line. The delay state lives outside the pass loop,
 * so a looping buffer's second pass starts with the first one's tails still ringing.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>

#include "ToneRenderer.h"

namespace Engine::Synth
{
namespace
{
// Feedback goes through a one-pole low-pass held in m_store: damp 0 feeds back the full delayed
// sample, while damp 1 keeps the store at zero and so leaves a single echo.
class Comb
{
public:
    explicit Comb(std::size_t length) : m_buffer(length) {}
    float Process(float input, float feedback, float damp)
    {
        const float output = m_buffer[m_index];
        m_store = output * (1.0f - damp) + m_store * damp;
        m_buffer[m_index] = input + m_store * feedback;
        m_index = (m_index + 1) % m_buffer.size();
        return output;
    }

private:
    std::vector<float> m_buffer;
    std::size_t m_index = 0;
    float m_store = 0.0f;
};

class AllPass
{
public:
    explicit AllPass(std::size_t length) : m_buffer(length) {}
    float Process(float input)
    {
        // The slot is read before it is overwritten, so an impulse of 1 gives -1 at once, then 1,
        // 0.5 and 0.25 at successive multiples of the length.
        const float delayed = m_buffer[m_index];
        const float output = delayed - input;
        m_buffer[m_index] = input + delayed * 0.5f;
        m_index = (m_index + 1) % m_buffer.size();
        return output;
    }

private:
    std::vector<float> m_buffer;
    std::size_t m_index = 0;
};

struct ReverbChannel
{
    explicit ReverbChannel(int spread)
    {
        // Lengths in frames at 48 kHz, mutually prime-ish so the echoes do not line up.
        for (int length : {1215, 1293, 1390, 1476, 1548, 1623, 1695, 1760})
            combs.emplace_back(static_cast<std::size_t>(length + spread));
        for (int length : {605, 480, 371, 245})
            allPasses.emplace_back(static_cast<std::size_t>(length + spread));
    }
    float Process(float input, float feedback, float damp)
    {
        float sum = 0.0f;
        for (Comb& comb : combs)
            sum += comb.Process(input, feedback, damp);
        for (AllPass& allPass : allPasses)
            sum = allPass.Process(sum);
        return sum;
    }
    std::vector<Comb> combs;
    std::vector<AllPass> allPasses;
};

bool IsSilent(const std::vector<float>& send)
{
    for (float value : send)
        if (value != 0.0f)
            return false;
    return true;
}
} // namespace

void Effects::AddReverb(const ReverbParameters& reverb, const std::vector<float>& send, bool loops,
                        std::vector<float>& left, std::vector<float>& right)
{
    if (IsSilent(send))
        return;
    // The 23 extra frames in every right-hand delay (1238 against 1215 for the first comb) make
    // the two channels differ, which gives a mono send its width.
    ReverbChannel leftChannel(0), rightChannel(23);
    const auto feedback = static_cast<float>(reverb.size);
    const auto damp = static_cast<float>(reverb.damp);
    const float wet = static_cast<float>(reverb.mix) * 0.06f; // eight combs add up
    const int passes = loops ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < send.size(); ++i)
        {
            const float l = leftChannel.Process(send[i], feedback, damp);
            const float r = rightChannel.Process(send[i], feedback, damp);
            if (pass == passes - 1)
            {
                left[i] += l * wet;
                right[i] += r * wet;
            }
        }
}

void Effects::AddEcho(const EchoParameters& echo, const std::vector<float>& send, bool loops, std::vector<float>& left,
                      std::vector<float>& right)
{
    if (IsSilent(send) || echo.seconds <= 0.0)
        return;
    // At least one frame, since a very short delay would round to an empty line and break the
    // modulo below.
    std::vector<float> line(static_cast<std::size_t>(std::max(1L, std::lround(echo.seconds * ToneRenderer::kSampleRate))));
    std::size_t index = 0;
    const auto feedback = static_cast<float>(echo.feedback);
    const auto mix = static_cast<float>(echo.mix);
    const int passes = loops ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < send.size(); ++i)
        {
            const float delayed = line[index];
            line[index] = send[i] + delayed * feedback;
            index = (index + 1) % line.size();
            if (pass == passes - 1)
            {
                left[i] += delayed * mix;
                right[i] += delayed * mix;
            }
        }
}
} // namespace Engine::Synth
