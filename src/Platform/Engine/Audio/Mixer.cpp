/*
 * Mixes the active voices into one buffer per bus and sums those into clipped stereo output,
 * counting time in absolute output frames. The main thread starts and changes voices by pushing
 * commands into a queue; Render pops them, mixes, and reports positions and ended voices through
 * atomics that the main thread reads back. Slots are reused, and a generation number tells a stale
 * handle from a current one. Without a device, OnFrameStage renders the output itself, one frame
 * behind; with one, the main thread estimates the device's position from its callbacks.
 */
#include "Platform/Engine/Audio/Mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace Engine
{
namespace
{
// Render mixes at most this many frames at a time, and the bus buffers are sized for it.
constexpr int kChunkFrames = 512;
constexpr int kBusCount = static_cast<int>(AudioBus::Count);

double SteadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
} // namespace

Mixer::Mixer(Application& application)
    : m_application(application), m_slotClips(kMaxVoices), m_slotGenerations(kMaxVoices, 0), m_slotStopped(kMaxVoices, 0)
{
    // Gain and volume are the two factors the main thread sets for a bus; current and target
    // belong to the render side, which moves the first towards the second.
    m_busGains.fill(1.0f);
    m_busVolumes.fill(1.0f);
    m_busCurrent.fill(1.0f);
    m_busTarget.fill(1.0f);
    m_offlineBuffer.reserve(static_cast<std::size_t>(kChunkFrames) * kChannels);
    m_busBuffers.resize(static_cast<std::size_t>(kBusCount) * kChunkFrames * kChannels);
    // Output frame 0 is the real time 0 of the frame loop.
    m_previousFrameRealtime = application.GetTime().RealtimeSinceStartup();
    // At 48 kHz a mixer made 2 seconds in starts at frame 96000, so no output is owed for the time
    // before it existed.
    m_nowFrame = static_cast<std::uint64_t>(std::llround(m_previousFrameRealtime * kSampleRate));
    m_renderedFrames.store(m_nowFrame, std::memory_order_release);
    application.AddListener(FrameStage::Input, *this);
}

Mixer::~Mixer() { m_application.RemoveListener(FrameStage::Input, *this); }

// A handle goes stale when Play gives its slot to a newer voice and raises the generation. Until
// then it stays current, even after its voice has ended.
bool Mixer::IsCurrent(VoiceHandle voice) const
{
    return voice.IsValid() && voice.slot < static_cast<std::uint32_t>(kMaxVoices) &&
           m_slotGenerations[voice.slot] == voice.generation;
}

// Carries changes to voices and buses. Play pushes its start command itself, because it has to
// free the slot again when the push fails.
void Mixer::Send(const MixerCommand& given)
{
    MixerCommand command = given;
    // Offline the output lags the frame by a frame: a change takes effect at the frame's own time.
    if (!HasDevice())
        command.at = m_nowFrame;
    // The flag, shared with Play, keeps a run of dropped commands from flooding the log.
    if (!m_queue.Push(command))
    {
        if (!m_warnedQueueFull)
            Debug::LogWarning("Mixer: command queue full, dropping commands");
        m_warnedQueueFull = true;
        return;
    }
    if (m_batchDepth == 0)
        m_queue.Publish();
}

VoiceHandle Mixer::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings)
{
    if (!clip || clip->Frames() == 0)
        return {};
    // Round robin: a slot that just ended is the last to be reused, so stale handles stay stale longer.
    std::uint32_t slot = VoiceHandle::kNoSlot;
    for (std::uint32_t n = 0; n < static_cast<std::uint32_t>(kMaxVoices); ++n)
    {
        const std::uint32_t i = (m_nextSlot + n) % static_cast<std::uint32_t>(kMaxVoices);
        // A slot is free once the ended generation has caught up with the one last handed out: a
        // slot used three times holds 3 and is free when Render stores 3. The acquire pairs with
        // Render's release store, so the old voice is fully released before the slot is taken
        // again.
        if (m_endedGeneration[i].load(std::memory_order_acquire) == m_slotGenerations[i])
        {
            slot = i;
            m_nextSlot = (i + 1) % static_cast<std::uint32_t>(kMaxVoices);
            break;
        }
    }
    // No playing voice is cut to make room; the new sound is dropped and the caller gets an empty
    // handle.
    if (slot == VoiceHandle::kNoSlot)
    {
        if (!m_warnedVoicesFull)
            Debug::LogWarning("Mixer: all {0} voices are busy, {1} not played", kMaxVoices, clip->Name());
        m_warnedVoicesFull = true;
        return {};
    }
    // Raising the generation does two things: handles to the slot's earlier voice go stale, and
    // the slot counts as busy, since its ended generation now lags behind.
    const std::uint32_t generation = ++m_slotGenerations[slot];
    MixerCommand command;
    command.type = MixerCommandType::Start;
    command.slot = slot;
    command.generation = generation;
    // A raw pointer: m_slotClips, filled below before the push, keeps the clip alive until the
    // voice is reported ended.
    command.clip = clip.get();
    command.bus = static_cast<std::uint8_t>(settings.bus);
    command.flag = settings.loop;
    command.value = std::max(0.0f, settings.volume);
    command.pitch = std::clamp(settings.pitch, kMinPitch, kMaxPitch);
    command.pan = settings.pan;
    command.seconds = settings.fadeInSeconds;
    // Offline, "at once" is the frame's own time, which lies ahead of what is rendered.
    command.frame = settings.startFrame == 0 && !HasDevice() && m_nowFrame > CurrentFrame() ? m_nowFrame : settings.startFrame;
    command.requested = CurrentFrame();
    m_slotClips[slot] = std::move(clip);
    m_slotStopped[slot] = 0;
    m_finishedGeneration[slot].store(0, std::memory_order_relaxed);
    // Otherwise PlaybackSeconds would give the earlier voice's position until the first render of
    // this one.
    m_positions[slot].store(0.0, std::memory_order_relaxed);
    if (!m_queue.Push(command))
    {
        // The audio side never saw it: the slot is free again.
        m_endedGeneration[slot].store(generation, std::memory_order_release);
        m_slotClips[slot].reset();
        if (!m_warnedQueueFull)
            Debug::LogWarning("Mixer: command queue full, dropping commands");
        m_warnedQueueFull = true;
        return {};
    }
    if (m_batchDepth == 0)
        m_queue.Publish();
    return VoiceHandle{slot, generation};
}

void Mixer::SendVoiceCommand(VoiceHandle voice, MixerCommandType type, float value, float seconds, bool flag)
{
    // Keeps a late call on an old handle from changing the newer voice that now has the slot.
    if (!IsCurrent(voice))
        return;
    MixerCommand command;
    command.type = type;
    command.slot = voice.slot;
    command.generation = voice.generation;
    command.value = value;
    command.seconds = seconds;
    command.flag = flag;
    Send(command);
}

void Mixer::Stop(VoiceHandle voice)
{
    // IsPlaying turns false at once, while the voice holds its slot until the render side ends it;
    // IsSounding follows the latter.
    if (IsCurrent(voice))
        m_slotStopped[voice.slot] = 1;
    SendVoiceCommand(voice, MixerCommandType::Stop);
}

void Mixer::FadeOutAndStop(VoiceHandle voice, float seconds)
{
    // The voice counts as stopped from the call on, so IsPlaying is false during the whole fade
    // while IsSounding stays true.
    if (IsCurrent(voice))
        m_slotStopped[voice.slot] = 1;
    SendVoiceCommand(voice, MixerCommandType::FadeOutAndStop, 0.0f, seconds);
}

void Mixer::SetVolume(VoiceHandle voice, float volume, float rampSeconds)
{
    SendVoiceCommand(voice, MixerCommandType::SetVolume, std::max(0.0f, volume), rampSeconds);
}

void Mixer::SetPitch(VoiceHandle voice, float pitch)
{
    SendVoiceCommand(voice, MixerCommandType::SetPitch, std::clamp(pitch, kMinPitch, kMaxPitch));
}

void Mixer::SetPan(VoiceHandle voice, float pan) { SendVoiceCommand(voice, MixerCommandType::SetPan, pan); }
void Mixer::SetLoop(VoiceHandle voice, bool loop) { SendVoiceCommand(voice, MixerCommandType::SetLoop, 0.0f, 0.0f, loop); }
void Mixer::Pause(VoiceHandle voice) { SendVoiceCommand(voice, MixerCommandType::Pause); }
void Mixer::Resume(VoiceHandle voice) { SendVoiceCommand(voice, MixerCommandType::Resume); }

bool Mixer::IsPlaying(VoiceHandle voice) const
{
    return IsCurrent(voice) && !m_slotStopped[voice.slot] &&
           m_endedGeneration[voice.slot].load(std::memory_order_acquire) != voice.generation;
}

bool Mixer::IsSounding(VoiceHandle voice) const
{
    return IsCurrent(voice) && m_endedGeneration[voice.slot].load(std::memory_order_acquire) != voice.generation;
}

// Render stores this mark for the Finished outcome alone, so a voice that ended in another way
// gives false. The answer lasts until the slot is reused, when the handle goes stale.
bool Mixer::HasFinished(VoiceHandle voice) const
{
    return IsCurrent(voice) && m_finishedGeneration[voice.slot].load(std::memory_order_acquire) == voice.generation;
}

double Mixer::PlaybackSeconds(VoiceHandle voice) const
{
    return IsPlaying(voice) ? m_positions[voice.slot].load(std::memory_order_acquire) : 0.0;
}

// Counts the slots still held, including stopped voices that the render side has not ended yet.
int Mixer::ActiveVoices() const
{
    int count = 0;
    for (int i = 0; i < kMaxVoices; ++i)
        if (m_endedGeneration[i].load(std::memory_order_acquire) != m_slotGenerations[i])
            ++count;
    return count;
}

void Mixer::SetBusGain(AudioBus bus, float gain)
{
    m_busGains[static_cast<int>(bus)] = std::max(0.0f, gain);
    SendBusGain(bus);
}

float Mixer::BusGain(AudioBus bus) const { return m_busGains[static_cast<int>(bus)]; }

void Mixer::SetBusVolume(AudioBus bus, float volume)
{
    m_busVolumes[static_cast<int>(bus)] = std::clamp(volume, 0.0f, 1.0f);
    SendBusGain(bus);
}

float Mixer::BusVolume(AudioBus bus) const { return m_busVolumes[static_cast<int>(bus)]; }

// Sends both factors as one level: a gain of 1.5 with a volume of 0.5 gives 0.75. The gain has no
// upper limit, while the volume ends at 1.
void Mixer::SendBusGain(AudioBus bus)
{
    MixerCommand command;
    command.type = MixerCommandType::SetBusGain;
    command.bus = static_cast<std::uint8_t>(bus);
    command.value = m_busGains[static_cast<int>(bus)] * m_busVolumes[static_cast<int>(bus)];
    Send(command);
}

// Batches nest: the depth counter leaves publishing to the outermost one, when it is destroyed.
Mixer::Batch::Batch(Mixer& mixer) : m_mixer(mixer) { ++m_mixer.m_batchDepth; }
Mixer::Batch::~Batch()
{
    if (--m_mixer.m_batchDepth == 0)
        m_mixer.m_queue.Publish();
}

// Drains the queue, applies the held-back commands that have come due, and returns the frame of
// the earliest one still waiting, or UINT64_MAX for none. Render ends its chunk there, so a change
// lands on its exact frame: at frame 1000 with a change due at 1200, the next chunk is at most 200
// frames long.
std::uint64_t Mixer::ApplyCommandsUpTo(std::uint64_t frame)
{
    MixerCommand command;
    while (m_queue.Pop(command))
    {
        // A start keeps its own schedule; a change due later waits (or, with no room, holds now).
        if (command.type == MixerCommandType::Start || command.at <= frame || m_waitingCount == m_waiting.size())
            Apply(command);
        else
            m_waiting[m_waitingCount++] = command;
    }
    std::uint64_t next = UINT64_MAX;
    std::size_t kept = 0;
    // Compacts in place: kept never passes i, so no unread entry is overwritten, and the commands
    // left keep their order among themselves.
    for (std::size_t i = 0; i < m_waitingCount; ++i)
    {
        if (m_waiting[i].at <= frame)
            Apply(m_waiting[i]);
        else
        {
            next = std::min(next, m_waiting[i].at);
            m_waiting[kept++] = m_waiting[i];
        }
    }
    m_waitingCount = kept;
    return next;
}

void Mixer::Apply(const MixerCommand& command)
{
    if (command.type == MixerCommandType::SetBusGain)
    {
        // Only the target changes here; Render ramps the gain towards it to avoid a jump in level.
        m_busTarget[command.bus] = command.value;
        return;
    }
    MixerVoice& voice = m_voices[command.slot];
    if (command.type == MixerCommandType::Start)
    {
        voice.Start(command);
        return;
    }
    // A change is dropped when its voice has ended or the slot already holds another generation.
    if (voice.IsActive() && voice.Generation() == command.generation)
        voice.Apply(command, kGainSmoothingFrames);
}

// The result lies at least one frame past what is rendered, which also keeps it from being 0, the
// start frame that means at once. At 48 kHz, with now at frame 48000, half a second gives 72000
// unless rendering has already got that far.
std::uint64_t Mixer::FrameAfter(double seconds) const
{
    const double target = static_cast<double>(m_nowFrame) + seconds * kSampleRate;
    const std::uint64_t earliest = CurrentFrame() + 1;
    return target <= static_cast<double>(earliest) ? earliest : static_cast<std::uint64_t>(std::llround(target));
}

void Mixer::Render(std::span<float> interleaved)
{
    const std::size_t totalFrames = interleaved.size() / kChannels;
    std::uint64_t frame = m_renderedFrames.load(std::memory_order_relaxed);
    if (HasDevice())
    {
        // What the device plays from now on starts here: its position, for the main thread.
        m_callbackSequence.fetch_add(1, std::memory_order_acq_rel);
        // Written between two increments, so the sequence is odd while frame and time may belong
        // to different callbacks.
        m_callbackFrame.store(frame, std::memory_order_release);
        m_callbackTime.store(SteadySeconds(), std::memory_order_release);
        m_callbackSequence.fetch_add(1, std::memory_order_acq_rel);
    }
    std::size_t done = 0;
    while (done < totalFrames)
    {
        // A chunk ends where a command held back for a later frame takes effect.
        const std::uint64_t next = ApplyCommandsUpTo(frame);
        // At least 1, because whatever still waits is due after this frame; with 0 the loop would
        // not advance.
        const std::uint64_t untilNext = next - frame;
        const int frames = static_cast<int>(std::min<std::uint64_t>(std::min<std::size_t>(kChunkFrames, totalFrames - done), untilNext));
        const std::size_t values = static_cast<std::size_t>(frames) * kChannels;
        float* out = interleaved.data() + done * kChannels;
        // Nothing sounds and no gain moves (a silent headless run, most of its time): the mix is zeros.
        if (IsSilent())
        {
            std::fill(out, out + values, 0.0f);
            // The count goes on through silence, since scheduled starts and held-back changes are
            // measured against it.
            frame += static_cast<std::uint64_t>(frames);
            done += static_cast<std::size_t>(frames);
            m_renderedFrames.store(frame, std::memory_order_release);
            continue;
        }
        std::fill(m_busBuffers.begin(), m_busBuffers.end(), 0.0f);
        for (int slot = 0; slot < kMaxVoices; ++slot)
        {
            MixerVoice& voice = m_voices[slot];
            if (!voice.IsActive())
                continue;
            // Buses lie one after another at the stride of a full chunk, however short the current
            // chunk is.
            float* bus = m_busBuffers.data() + static_cast<std::size_t>(voice.Bus()) * kChunkFrames * kChannels;
            std::uint64_t startedAt = 0;
            bool startedNow = false;
            const MixerVoice::Outcome outcome = voice.Mix(bus, frames, frame, startedAt, startedNow);
            // Records how long an unscheduled voice waited: requested at frame 1000 and started at
            // 1512, it gives 512. The min holds the unsigned difference at 0 should the request
            // frame be the later one.
            if (startedNow && !voice.IsScheduled())
                m_lastStartDelay.store(startedAt - std::min(startedAt, voice.RequestFrame()), std::memory_order_release);
            m_positions[slot].store(voice.PositionSeconds(), std::memory_order_release);
            if (outcome == MixerVoice::Outcome::Sounding)
                continue;
            // The finished mark is stored before the ended one, so a reader that sees the voice
            // ended also sees how. The ended store must stay last: from then on the main thread
            // may reuse the slot and let go of the clip.
            const std::uint32_t generation = voice.Generation();
            voice.Release();
            if (outcome == MixerVoice::Outcome::Finished)
                m_finishedGeneration[slot].store(generation, std::memory_order_release);
            m_endedGeneration[slot].store(generation, std::memory_order_release);
        }

        std::fill(out, out + values, 0.0f);
        for (int bus = 0; bus < kBusCount; ++bus)
        {
            const float* source = m_busBuffers.data() + static_cast<std::size_t>(bus) * kChunkFrames * kChannels;
            float gain = m_busCurrent[bus];
            const float target = m_busTarget[bus];
            // The step is fixed, so going from 1 to 0.5 takes half of kGainSmoothingFrames. The
            // min and max below stop exactly on the target, which is why IsSilent can compare the
            // two for equality.
            const float step = 1.0f / static_cast<float>(kGainSmoothingFrames);
            for (int i = 0; i < frames; ++i)
            {
                // Moves towards the target by at most a full swing per smoothing period.
                if (gain != target)
                    gain = gain < target ? std::min(target, gain + step) : std::max(target, gain - step);
                out[2 * i] += source[2 * i] * gain;
                out[2 * i + 1] += source[2 * i + 1] * gain;
            }
            m_busCurrent[bus] = gain;
        }
        // Buses add up freely, so the sum is cut to range: 0.7 on each of two buses makes 1.4 and
        // leaves as 1.
        for (std::size_t i = 0; i < values; ++i)
            out[i] = std::clamp(out[i], -1.0f, 1.0f);

        frame += static_cast<std::uint64_t>(frames);
        done += static_cast<std::size_t>(frames);
        m_renderedFrames.store(frame, std::memory_order_release);
    }
}

// A bus still ramping counts as not silent, so its gain reaches the target even when no voice is
// active.
bool Mixer::IsSilent() const
{
    for (int slot = 0; slot < kMaxVoices; ++slot)
        if (m_voices[slot].IsActive())
            return false;
    for (int bus = 0; bus < kBusCount; ++bus)
        if (m_busCurrent[bus] != m_busTarget[bus])
            return false;
    return true;
}

// The returned span views m_offlineBuffer, so the next call overwrites it.
std::span<const float> Mixer::Render(int frames)
{
    m_offlineBuffer.resize(static_cast<std::size_t>(std::max(0, frames)) * kChannels);
    const std::uint64_t first = CurrentFrame();
    Render(std::span<float>(m_offlineBuffer));
    if (m_capturing)
    {
        // The capture starts at its own frame, which may lie inside this block.
        const std::uint64_t skip = m_captureStart > first ? std::min<std::uint64_t>(m_captureStart - first, frames) : 0;
        // With a block from frame 1000 and a capture start of 1200, the first 200 frames are left
        // out; a block that ends before the start adds nothing.
        m_capture.insert(m_capture.end(), m_offlineBuffer.begin() + static_cast<std::ptrdiff_t>(skip * kChannels),
                         m_offlineBuffer.end());
    }
    return m_offlineBuffer;
}

// Counts from the current frame's time and not from the rendered position, which offline lags
// behind it.
void Mixer::RenderPastNow(double seconds)
{
    RenderOfflineUntil(static_cast<double>(m_nowFrame) / kSampleRate + seconds);
}

void Mixer::RenderOfflineUntil(double realtimeSeconds)
{
    // Nothing is rendered when the target is already behind. From frame 0 at 48 kHz, 0.02 seconds
    // is 960 frames, rendered as 512 and then 448.
    const auto target = static_cast<std::uint64_t>(std::llround(std::max(0.0, realtimeSeconds) * kSampleRate));
    while (CurrentFrame() < target)
        Render(static_cast<int>(std::min<std::uint64_t>(kChunkFrames, target - CurrentFrame())));
}

void Mixer::UseDevice(int bufferFrames)
{
    // The capture is fed by the offline Render(int) alone, so it ends when a device takes over.
    StopCapture();
    // At least 1, because 0 is what DetachDevice stores for no device.
    m_deviceFrames.store(std::max(1, bufferFrames), std::memory_order_release);
}

void Mixer::DetachDevice()
{
    m_deviceFrames.store(0, std::memory_order_release);
    // Points from this device must not enter the line fitted for another one.
    m_callbackCount = 0;
    // Offline rendering goes on from where the device got to, so the next frame stage has nothing
    // to catch up on.
    m_previousFrameRealtime = static_cast<double>(CurrentFrame()) / kSampleRate;
}

void Mixer::StartCapture(double reserveSeconds)
{
    if (HasDevice())
    {
        Debug::LogWarning("Mixer: cannot capture while a device plays the output");
        return;
    }
    m_capture.clear();
    m_capture.reserve(static_cast<std::size_t>(std::max(0.0, reserveSeconds) * kSampleRate) * kChannels);
    // Starts at the current frame's time even though the output lags behind it; Render(int) trims
    // what comes earlier.
    m_captureStart = std::max(CurrentFrame(), m_nowFrame);
    m_capturing = true;
}

void Mixer::StopCapture() { m_capturing = false; }

// Waits for the ended mark, after which the render side no longer needs the raw pointer. Dropping
// the last reference may free the clip's memory, and doing it here keeps that work out of Render.
void Mixer::ReleaseEndedSlots()
{
    for (int i = 0; i < kMaxVoices; ++i)
        if (m_slotClips[i] && m_endedGeneration[i].load(std::memory_order_acquire) == m_slotGenerations[i])
            m_slotClips[i].reset();
}

void Mixer::OnFrameStage(FrameStage stage)
{
    if (stage != FrameStage::Input)
        return;
    // Offline the output stops at the previous frame's time, so commands stamped with that time
    // still lie ahead: with frames at 1.00 and 1.02 seconds, the second renders up to 1.00, and
    // the changes made during the first land exactly there in the next block.
    const double realtime = m_application.GetTime().RealtimeSinceStartup();
    if (!HasDevice())
        RenderOfflineUntil(m_previousFrameRealtime);
    m_previousFrameRealtime = realtime;
    // Offline this reads m_previousFrameRealtime, so it must follow the assignment above.
    UpdateNowFrame();
    ReleaseEndedSlots();
}

// Reads again while the sequence is odd or has changed meanwhile, so that frame and time come from
// the same callback.
Mixer::DeviceCallback Mixer::LastDeviceCallback() const
{
    DeviceCallback callback;
    do
    {
        callback.sequence = m_callbackSequence.load(std::memory_order_acquire);
        callback.frame = m_callbackFrame.load(std::memory_order_acquire);
        callback.steadySeconds = m_callbackTime.load(std::memory_order_acquire);
    } while ((callback.sequence & 1u) != 0 || callback.sequence != m_callbackSequence.load(std::memory_order_acquire));
    return callback;
}

void Mixer::UpdateNowFrame()
{
    if (!HasDevice())
    {
        m_nowFrame = static_cast<std::uint64_t>(std::llround(m_previousFrameRealtime * kSampleRate));
        return;
    }
    const DeviceCallback callback = LastDeviceCallback();
    const std::uint64_t before = callback.sequence;
    const std::uint64_t frame = callback.frame;
    const double at = callback.steadySeconds;
    if (before == 0)
    {
        m_nowFrame = CurrentFrame(); // no callback yet: what comes next is heard first
        return;
    }
    // A callback's time carries the audio thread's wake-up jitter, and a device's clock runs a
    // little off the steady clock: the device's position is the line fitted through its recent
    // callbacks (frame against time), which smooths the one and follows the other.
    if (before != m_seenSequence)
    {
        // The newest point; adding the size first keeps the unsigned index from going below 0. The
        // test that follows compares the frames advanced with the steady time elapsed: with a
        // 480-frame buffer, a mismatch above 1920 frames clears the history.
        const std::size_t last = (m_callbackHead + m_callbackHistory.size() - 1) % m_callbackHistory.size();
        // A jump (a stall, an underrun) starts the line again.
        if (m_callbackCount > 0 && std::abs(static_cast<double>(frame) - m_callbackHistory[last].frame -
                                            (at - m_callbackHistory[last].time) * kSampleRate) > 4.0 * DeviceBufferFrames())
            m_callbackCount = 0;
        m_callbackHistory[m_callbackHead] = {static_cast<double>(frame), at};
        m_callbackHead = (m_callbackHead + 1) % m_callbackHistory.size();
        m_callbackCount = std::min(m_callbackCount + 1, m_callbackHistory.size());
        m_seenSequence = before;
    }
    double meanTime = 0.0, meanFrame = 0.0;
    for (std::size_t i = 0; i < m_callbackCount; ++i)
    {
        const auto& point = m_callbackHistory[(m_callbackHead + m_callbackHistory.size() - 1 - i) % m_callbackHistory.size()];
        meanTime += point.time;
        meanFrame += point.frame;
    }
    meanTime /= static_cast<double>(m_callbackCount);
    meanFrame /= static_cast<double>(m_callbackCount);
    // The nominal rate serves until 8 points are there, as a slope through fewer would mostly
    // follow the jitter.
    double rate = kSampleRate;
    if (m_callbackCount >= 8)
    {
        // Least-squares slope in frames per second: how time and frame vary together, divided by
        // how time varies. The clamp holds it within a tenth of the nominal rate, whatever the
        // points look like.
        double covariance = 0.0, variance = 0.0;
        for (std::size_t i = 0; i < m_callbackCount; ++i)
        {
            const auto& point = m_callbackHistory[(m_callbackHead + m_callbackHistory.size() - 1 - i) % m_callbackHistory.size()];
            covariance += (point.time - meanTime) * (point.frame - meanFrame);
            variance += (point.time - meanTime) * (point.time - meanTime);
        }
        if (variance > 0.0)
            rate = std::clamp(covariance / variance, 0.9 * kSampleRate, 1.1 * kSampleRate);
    }
    // Reads the line at this moment, starting from the mean point: with a mean of frame 48000 at
    // 10 seconds and a rate of 48000, it gives 72000 at 10.5 seconds.
    const double estimate = meanFrame + rate * (SteadySeconds() - meanTime);
    m_nowFrame = estimate > 0.0 ? static_cast<std::uint64_t>(std::llround(estimate)) : 0;
}
} // namespace Engine
