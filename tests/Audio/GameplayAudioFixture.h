/*
 * Sets up the part of a play field that sound depends on, without the rest of the game. Build
 * creates the host, state, streamer, event pool and effects in order of dependence, then registers
 * the rig for fixed steps, and each step ticks the streamer that moves the timeline. Started
 * effects land in a journal, which tests read as clip names. Preferences live in a temporary
 * folder for as long as the rig does.
 */
#pragma once
#include "Audio/AudioTestSupport.h"
#include "Audio/DrumSystem.h"
#include "Audio/EffectsSet.h"
#include "Audio/PlaySfxEvent.h"
#include "Audio/SoundEffect.h"
#include "Audio/SoundEffectJournal.h"
#include "Gameplay/Core/EventList.h"
#include "Gameplay/Core/GameplayConfiguration.h"
#include "Gameplay/Core/GameplayEvents.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/GameplayUtility.h"
#include "Gameplay/Core/LevelStreamer.h"
#include "Gameplay/Levels/Level.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include <gtest/gtest.h>
#include <optional>

namespace AudioTests
{
// A host that plays a level, or survival when it has none.
class TestHost final : public Zarnith::IGameplayHost
{
public:
    explicit TestHost(const Zarnith::Level* level) : m_level(level) {}
    // Null is a valid answer and means survival.
    const Zarnith::Level* CurrentLevel() const override { return m_level; }
    void OnGameplayStateCreated(Zarnith::GameplayState&) override {}
    void OnGameplayStateDestroyed(Zarnith::GameplayState&) override {}
    void ExitGameplay() override {}

private:
    const Zarnith::Level* m_level;
};

// Preferences in a private data folder, so that tests start from the defaults.
class PrivatePreferences
{
public:
    PrivatePreferences()
        : m_root(std::filesystem::temp_directory_path() /
                 ("zarnith-gameaudio-prefs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
    {
        // The folder is named after the test alone, so it may hold preferences of an earlier run
        // or of another instance in the same test; emptying it brings back the defaults.
        std::filesystem::remove_all(m_root);
        Engine::Paths::SetPersistentDataFolder(m_root);
    }
    ~PrivatePreferences()
    {
        Engine::Paths::Reset();
        std::filesystem::remove_all(m_root);
    }

private:
    std::filesystem::path m_root;
};

// The timeline, state and drum of a play field, on a 60 fps manual clock.
// Drives the streamer's fixed ticks as a scene container would.
struct GameplayRig : Engine::IFrameListener
{
    // Comes first so that the private folder is set before the application is created, and is
    // removed after it is gone.
    PrivatePreferences preferences;
    TestSupport::FrameDriver driver{1.0 / 60.0};
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Gameplay");
    Zarnith::Level level;
    Zarnith::GameplayConfiguration configuration;
    Moltrask::EventList list;
    Zarnith::GameplayEvents events{list};
    // These wait for Build because they depend on the kind of run or on each other. Destruction
    // goes in reverse, so the pool goes before the state and events it was given.
    std::optional<TestHost> host;
    std::optional<Zarnith::GameplayState> state;
    std::optional<Zarnith::LevelStreamer> streamer;
    std::optional<Zarnith::PlaySfxEvent::Pool> pool;
    Zarnith::EffectsSet* effects = nullptr;
    Moltrask::SoundEffectJournal& journal = driver.App().GetService<Moltrask::SoundEffectJournal>();

    ~GameplayRig()
    {
        // The listener exists only if Build ran. It is removed here, while the driver and streamer
        // are still alive.
        if (streamer)
            driver.App().RemoveListener(Engine::FrameStage::FixedStep, *this);
        // The shared pointer refers to a member of this rig and would dangle once the rig is gone.
        Zarnith::GameplayUtility::SetConfiguration(nullptr);
    }

    void OnFrameStage(Engine::FrameStage) override { streamer->FixedTick(); }

    void Build(bool isLevel)
    {
        // Beats are half a second apart, so they fall at 0, 0.5, 1.0 and so on.
        configuration.SetSecondsPerInterval(0.5f);
        configuration.SetGameplayType(isLevel ? Zarnith::GameplayType::Level : Zarnith::GameplayType::Survival);
        Zarnith::GameplayUtility::SetConfiguration(&configuration);
        // The host must agree with the gameplay type set above: a level for Level, null for
        // Survival.
        host.emplace(isLevel ? &level : nullptr);
        state.emplace(&*host, nullptr);
        streamer.emplace(events, *state);
        // Must follow the creation of the streamer, which OnFrameStage uses without a check.
        driver.App().AddListener(Engine::FrameStage::FixedStep, *this);
        pool.emplace(*state, events);
        pool->SetUp([] { return Engine::OwnedPoolItem(std::make_unique<Zarnith::PlaySfxEvent>()); }, {});
        effects = &scene.CreateObject("effects").AddComponent<Zarnith::EffectsSet>();
        // The order of the clips matters, since a stroke picks its clip by index: 0 is the
        // downbeat and 1 the plain beat.
        effects->Set(Zarnith::EffectsSet::Slot::IntervalSfx,
                     &AddEffect("drum", {MakeClip("drum_downbeat", 0.1, 0.6f), MakeClip("drum_beat", 0.1, 0.3f)}));
        journal.StartRecording(64);
    }

    Moltrask::SoundEffect& AddEffect(const std::string& name, std::vector<std::shared_ptr<const Engine::AudioClip>> clips)
    {
        Engine::GameObject& object = scene.CreateObject(name);
        // The source is added before the effect, so it is already on the object when Setup runs.
        object.AddComponent<Engine::AudioSource>();
        auto& effect = object.AddComponent<Moltrask::SoundEffect>();
        effect.Setup();
        std::vector<Moltrask::ClipVariant> variants;
        for (auto& clip : clips)
            variants.push_back(Moltrask::ClipVariant{clip, 1, 1, 1, 1, 0, 0.0f});
        effect.SetClips(std::move(variants));
        return effect;
    }

    // The names of the clips started so far.
    std::vector<std::string> Started() const
    {
        std::vector<std::string> names;
        for (const auto& entry : journal.Entries())
            names.push_back(entry.clip->Name());
        return names;
    }
};
} // namespace AudioTests
