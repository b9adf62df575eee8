/*
 * Plays one Scenario on a hand-advanced clock and returns a JSON report of what happened. The
 * constructor checks the merged settings; Run then prepares the data folder, log sink, application
 * and launch options and hands over to RunGame, which drives the screens, or RunPlay, which drives
 * the play field. Both step the application once per frame, queue the scenario's input when it
 * falls due and let recorders gather entries from the game's events. The recorders keep plain
 * pointers into the loaded scenes, so they must let go before those are unloaded.
 */
#include "Harnesses/ScenarioRunner.h"

#include "Harnesses/OnlineRecorder.h"

#include <algorithm>
#include <chrono>
#include <array>
#include <cstdlib>
#include <system_error>

#include <fmt/format.h>

#include "Harnesses/ReplayTheatre.h"
#include "Harnesses/ScreenDriver.h"
#include "Flow/GameController.h"
#include "Flow/PopupBase.h"
#include "Flow/StartupScreen.h"
#include "Gameplay/Core/EventList.h"
#include "Gameplay/Core/GameplayEvents.h"
#include "Scenes/Gameplay/GameplayInstaller.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/IContinueOffer.h"
#include "Gameplay/Core/Orbix.h"
#include "Gameplay/Core/PauseController.h"
#include "Gameplay/Enemies/Enemy.h"
#include "Gameplay/Enemies/EnemySpawnEvent.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Gameplay/Scoring/GameplayStats.h"
#include "Gameplay/Scoring/ScoreSystem.h"
#include "Persistence/CryptographyInstaller.h"
#include "Scenes/Game/GameSettings.h"
#include "Persistence/JsonStateManager.h"
#include "Persistence/Preferences.h"
#include "Persistence/SaveController.h"
#include "Persistence/SettingsReader.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Audio/Mixer.h"
#include "Platform/Engine/Audio/WavWriter.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Injection/SceneContext.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/Preferences/PreferenceStore.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Resources/Resources.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Platform/Ads/VideoAds.h"
#include "Platform/GameServices/OnlineGameServices.h"
#include "Replays/InputScript.h"
#include "Gameplay/Core/PracticeRun.h"
#include "Gameplay/Levels/PracticeAssembler.h"
#include "Gameplay/Scoring/TimingMargins.h"
#include "Platform/Engine/GamepadConnections.h"
#include "Platform/Engine/Window.h"
#include "Replays/ReplayRecorder.h"
#include "Scenes/Game/GameScene.h"
#include "Scenes/Gameplay/DeathHold.h"
#include "Scenes/Gameplay/GameplayScene.h"

namespace Zarnith
{
namespace
{
// Room kept up front for a recorded run; a longer one grows the buffer as it goes.
constexpr double kCaptureReserveSeconds = 300.0;

using Json = ScenarioRunner::Json;

// The switch names every corner without a default, so a compiler can warn when an enumerator is
// added; the return after it only serves a value outside the enumeration.
const char* CornerName(SpawnLocation location)
{
    switch (location)
    {
    case SpawnLocation::TopLeft: return "TopLeft";
    case SpawnLocation::TopRight: return "TopRight";
    case SpawnLocation::BottomLeft: return "BottomLeft";
    case SpawnLocation::BottomRight: return "BottomRight";
    }
    return "TopLeft";
}

const char* TypeName(EnemyType type) { return type == EnemyType::Good ? "Good" : "Bad"; }

// Follows one run of the play field and writes down what the report needs.
class RunRecorder
{
public:
    // The events start as an empty array because a default Json is null, and a run without events
    // should report [] rather than null.
    explicit RunRecorder(Engine::ManualClock& clock) : m_clock(clock) { m_events = Json::array(); }
    // The handlers are registered with this object's address, so they have to be gone before it
    // is. The gameplay objects must still exist at that point, unless Detach has already run.
    ~RunRecorder() { Detach(); }
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // Borrows the play field's objects and subscribes to them; the container keeps ownership and
    // must outlive the subscription.
    void Attach(Engine::Container& gameplay)
    {
        // A second Attach must not leave handlers behind on the play field followed before.
        Detach();
        m_container = &gameplay;
        m_state = &gameplay.Resolve<GameplayState>();
        m_timeline = &gameplay.Resolve<GameplayEvents>();
        m_enemies = &gameplay.Resolve<EnemySystem>();
        m_eye = &gameplay.Resolve<Orbix>();
        m_list = &gameplay.Resolve<Moltrask::EventList>();
        // DeathHold is optional in the container, so its pointer may stay null, and Detach repeats
        // the same check.
        m_hold = gameplay.TryResolve<DeathHold>();
        if (m_hold != nullptr)
        {
            m_hold->HoldStarted.Add(this, &RunRecorder::OnHoldStarted);
            m_hold->LateTap.Add(this, &RunRecorder::OnLateTap);
        }
        m_state->PhaseChanged.Add(this, &RunRecorder::OnPhaseChanged);
        m_state->Died.Add(this, &RunRecorder::OnDied);
        m_state->Continued.Add(this, &RunRecorder::OnContinued);
        m_state->GameIsOver.Add(this, &RunRecorder::OnGameIsOver);
        m_enemies->EnemyCollected.Add(this, &RunRecorder::OnCollected);
        m_enemies->EnemyKilled.Add(this, &RunRecorder::OnKilled);
        m_enemies->EnemyRemoved.Add(this, &RunRecorder::OnRemoved);
        m_eye->Rotated.Add(this, &RunRecorder::OnRotated);
        m_list->EventConsumed.Add(this, &RunRecorder::OnEventConsumed);
    }

    void Detach()
    {
        // m_state doubles as the "attached" flag: the other pointers are used only while it is
        // set, which also lets Detach run twice.
        if (m_state == nullptr)
            return;
        m_state->PhaseChanged.RemoveAll(this);
        m_state->Died.RemoveAll(this);
        m_state->Continued.RemoveAll(this);
        m_state->GameIsOver.RemoveAll(this);
        m_enemies->EnemyCollected.RemoveAll(this);
        m_enemies->EnemyKilled.RemoveAll(this);
        m_enemies->EnemyRemoved.RemoveAll(this);
        m_eye->Rotated.RemoveAll(this);
        m_list->EventConsumed.RemoveAll(this);
        if (m_hold != nullptr)
        {
            m_hold->HoldStarted.RemoveAll(this);
            m_hold->LateTap.RemoveAll(this);
        }
        m_hold = nullptr;
        // Cleared last, since it marks the recorder as detached. m_container keeps its old value,
        // so Container() is only meaningful while State() is not null.
        m_state = nullptr;
    }

    // Null until Attach and again after Detach; RunPlay polls it to learn whether the play field
    // has been found.
    GameplayState* State() const { return m_state; }
    Engine::Container* Container() const { return m_container; }
    void SetStart(double start) { m_start = start; }
    bool Started() const { return m_start >= 0.0; }
    // Real seconds since the first frame in Setup. Before SetStart the start is still -1, so the
    // result means nothing until Started() is true.
    double Elapsed() const { return m_clock.Now() - m_start; }
    const std::optional<double>& EndTime() const { return m_endTime; }
    // The scenario time at which the timeline stood at 0: its events and the drum's beats are
    // heard at this plus their position.
    const std::optional<double>& TimelineStart() const { return m_timelineStart; }
    Json& Events() { return m_events; }

private:
    // The enemy's address serves only as a key for comparison and is not dereferenced through this
    // record.
    struct Corner
    {
        const Enemy* enemy = nullptr;
        SpawnLocation location = SpawnLocation::TopLeft;
    };

    // Event times are positions on the gameplay timeline, whereas EndTime and TimelineStart are
    // real seconds from the start of the scenario; the two scales drift apart when the run is
    // paused or its speed changes.
    Json Entry(const char* event) const
    {
        return Json{{"time", Scenario::ReportTime(m_timeline->Position())}, {"event", event}};
    }

    void OnPhaseChanged(GameplayPhase phase)
    {
        Json entry = Entry("PhaseChanged");
        entry["phase"] = ToString(phase);
        m_events.push_back(std::move(entry));
        // Only the first entry into Play fixes the zero point; coming back to Play later must not
        // move it.
        if (phase == GameplayPhase::Play && !m_timelineStart)
        {
            // Play starts at a tap's own time (or a step's), which lies behind the frame's.
            const Engine::TimeState& time = Engine::Application::Current().GetTime();
            // The lag behind the frame is in game time, so dividing by the time scale turns it
            // into real seconds. With Elapsed 2.0, a lag of 0.01, a scale of 0.5 and position 0,
            // the timeline started at 2.0 - 0.02 = 1.98. The lower bound of 1e-6 prevents a
            // division by zero when time stands still.
            m_timelineStart = Elapsed() - (time.FrameTime() - time.Time()) / std::max(time.TimeScale(), 1e-6) -
                              m_timeline->Position();
        }
    }
    void OnDied() { m_events.push_back(Entry("Died")); }
    void OnContinued() { m_events.push_back(Entry("Continued")); }
    void OnGameIsOver()
    {
        m_events.push_back(Entry("GameOver"));
        // Taken from the clock and not from the timeline; if the run ends more than once, the last
        // end counts.
        m_endTime = Elapsed();
    }
    void OnRotated() { m_events.push_back(Entry("Rotated")); }
    // The field held still after a death, for DeathHold::kHoldSeconds of real time from here.
    void OnHoldStarted() { m_events.push_back(Entry("DeathHeld")); }
    void OnLateTap(double late)
    {
        Json entry = Entry("LateTap");
        entry["late"] = Scenario::ReportTime(late);
        m_events.push_back(std::move(entry));
    }
    void OnCollected(Enemy& enemy) { RecordEnemy("Collected", enemy); }
    void OnKilled(Enemy& enemy) { RecordEnemy("Killed", enemy); }
    void OnRemoved(Enemy& enemy) { RecordEnemy("Removed", enemy); }

    // Looks up the corner remembered at the spawn, because the entry is written when the enemy
    // leaves. An enemy with no remembered corner gets an entry without the "corner" key.
    void RecordEnemy(const char* event, const Enemy& enemy)
    {
        Json entry = Entry(event);
        // Searched from the newest record back, so that a reused enemy address matches its latest
        // spawn.
        for (auto it = m_corners.rbegin(); it != m_corners.rend(); ++it)
            if (it->enemy == &enemy)
            {
                entry["corner"] = CornerName(it->location);
                break;
            }
        entry["type"] = TypeName(enemy.Type());
        m_events.push_back(std::move(entry));
        // Each of these ends a life: the pooled enemy's next one gets a corner of its own.
        std::erase_if(m_corners, [&enemy](const Corner& corner) { return corner.enemy == &enemy; });
    }

    // The spawn has just put its enemy last among the living ones.
    void OnEventConsumed(Moltrask::IEvent& event)
    {
        // The list carries other kinds of events too; only spawns are reported.
        const auto* spawn = dynamic_cast<const EnemySpawnEvent*>(&event);
        if (spawn == nullptr)
            return;
        // Calling back() on an empty list is undefined, hence the check. Without a living enemy
        // the corner is not remembered, but the Spawned entry is still written from the event
        // itself.
        if (!m_enemies->SpawnedEnemies().empty())
            m_corners.push_back(Corner{m_enemies->SpawnedEnemies().back(), spawn->SpawnLocation()});
        Json entry = Entry("Spawned");
        entry["corner"] = CornerName(spawn->SpawnLocation());
        entry["type"] = TypeName(spawn->Type());
        m_events.push_back(std::move(entry));
    }

    Engine::ManualClock& m_clock;
    Engine::Container* m_container = nullptr;
    GameplayState* m_state = nullptr;
    GameplayEvents* m_timeline = nullptr;
    EnemySystem* m_enemies = nullptr;
    Orbix* m_eye = nullptr;
    Moltrask::EventList* m_list = nullptr;
    DeathHold* m_hold = nullptr;
    std::vector<Corner> m_corners;
    Json m_events;
    // Negative means not started; Started() relies on this, so a start time must be zero or more.
    double m_start = -1.0;
    std::optional<double> m_endTime;
    std::optional<double> m_timelineStart;
};

// Writes down every screen the player sees: each activity change and each popup shown or hidden.
class ScreenRecorder
{
public:
    // The popup signals are static and belong to no controller, so they are followed for the
    // recorder's whole life and not just between Attach and Detach.
    explicit ScreenRecorder(Engine::ManualClock& clock) : m_clock(clock)
    {
        m_entries = Json::array();
        Moltrask::PopupBase::AnyShowing().Add(this, &ScreenRecorder::OnPopupShowing);
        Moltrask::PopupBase::AnyHiding().Add(this, &ScreenRecorder::OnPopupHiding);
    }
    ~ScreenRecorder()
    {
        // Detach covers only the controller and the gameplay state; the static popup signals would
        // otherwise keep calling a destroyed recorder.
        Detach();
        Moltrask::PopupBase::AnyShowing().RemoveAll(this);
        Moltrask::PopupBase::AnyHiding().RemoveAll(this);
    }
    ScreenRecorder(const ScreenRecorder&) = delete;
    ScreenRecorder& operator=(const ScreenRecorder&) = delete;

    // The first screen opens in the frame the game controller comes to be, so nothing is missed.
    void Attach(GameController& controller)
    {
        // RunGame calls this after every frame, so a controller already followed must not be
        // subscribed to again, or each change would be written twice.
        if (m_controller != nullptr)
            return;
        m_controller = &controller;
        m_controller->ActivityChanged.Add(this, &ScreenRecorder::OnActivityChanged);
        m_controller->GameplayStateCreated.Add(this, &ScreenRecorder::OnGameplayStateCreated);
        m_controller->GameplayStateDestroyed.Add(this, &ScreenRecorder::OnGameplayStateDestroyed);
        // The change to this activity came before the subscription, so the current one is written
        // as if it had just been entered.
        if (controller.Activity() != GameActivity::None)
            Add("ActivityChanged", ToString(controller.Activity()));
    }
    void Detach()
    {
        if (m_controller != nullptr)
        {
            m_controller->ActivityChanged.RemoveAll(this);
            m_controller->GameplayStateCreated.RemoveAll(this);
            m_controller->GameplayStateDestroyed.RemoveAll(this);
        }
        // Also drops the handler on the gameplay state, which is a separate subscription from
        // those on the controller.
        OnGameplayStateDestroyed();
        m_controller = nullptr;
    }
    // The game it followed is gone (a watched replay rebuilds it): it follows the next one.
    void Forget()
    {
        OnGameplayStateDestroyed();
        // Unlike Detach, this leaves the controller's signals alone, because the controller no
        // longer exists; a null pointer lets the next Attach subscribe.
        m_controller = nullptr;
    }
    Json& Entries() { return m_entries; }
    // Each phase of the runs played, so a restart shows when its new run stood in Setup.
    Json& Phases() { return m_phases; }

private:
    // Times are read from the run's clock, not the gameplay timeline, since screens also change
    // outside play. Narrowing to float lets ReportNumber give a short decimal.
    void Add(const char* event, std::string_view name)
    {
        m_entries.push_back(Json{{"time", Scenario::ReportNumber(static_cast<float>(m_clock.Now()))},
                                 {"event", event},
                                 {"name", std::string(name)}});
    }
    void OnActivityChanged(GameActivity, GameActivity next) { Add("ActivityChanged", ToString(next)); }
    void OnGameplayStateCreated(GameplayState& state)
    {
        // A restart can bring a new state, so the handler on the previous one is removed before
        // the pointer is replaced.
        OnGameplayStateDestroyed();
        m_state = &state;
        m_state->PhaseChanged.Add(this, &ScreenRecorder::OnPhaseChanged);
    }
    // Serves both as the signal's handler and as the cleanup for Detach, Forget and a newly
    // created state; the null check makes repeated calls do nothing.
    void OnGameplayStateDestroyed()
    {
        if (m_state != nullptr)
            m_state->PhaseChanged.RemoveAll(this);
        m_state = nullptr;
    }
    void OnPhaseChanged(GameplayPhase phase)
    {
        m_phases.push_back(Json{{"time", Scenario::ReportNumber(static_cast<float>(m_clock.Now()))},
                                {"phase", ToString(phase)}});
    }
    void OnPopupShowing(const Moltrask::PopupBase& popup) { Add("PopupShown", popup.Name()); }
    void OnPopupHiding(const Moltrask::PopupBase& popup) { Add("PopupHidden", popup.Name()); }

    Engine::ManualClock& m_clock;
    GameController* m_controller = nullptr;
    GameplayState* m_state = nullptr;
    Json m_entries;
    Json m_phases = Json::array();
};

// What a Game scenario's run left in the save.
Json SaveFiguresOf(const State& state)
{
    return Json{{"GamesPlayed", state.GamesPlayed()},
                {"BestScore", state.BestScore()},
                {"LevelsCompleted", state.LevelsCompletedCount()},
                {"SkinsUnlocked", state.SkinsUnlockedCount()},
                {"EyeSkin", state.EyeSkinIndex()},
                {"ThornSkin", state.ThornSkinIndex()},
                {"BonusSkin", state.BonusSkinIndex()},
                {"EnemySkin", state.EnemySkinIndex()}};
}

// The player's choices as a Game scenario's run left them (in memory only).
Json PreferencesOf()
{
    // The offset goes through float so that ReportNumber yields 0.05 instead of a long tail of
    // binary digits.
    const auto seconds = [](double value) { return Scenario::ReportNumber(static_cast<float>(value)); };
    return Json{{"inputOffset", seconds(Preferences::InputOffset())},
                {"audioOffset", seconds(Preferences::AudioOffset())},
                {"visualOffset", seconds(Preferences::VisualOffset())},
                {"musicVolume", Preferences::MusicVolume()},
                {"effectsVolume", Preferences::EffectsVolume()},
                {"reducedMotion", Preferences::ReducedMotion()},
                {"highContrast", Preferences::HighContrast()},
                {"controls", Preferences::Controls()},
                {"tutorialSeen", Preferences::TutorialSeen()}};
}

// Declared ahead because RunsNotSent uses it before its definition below.
Engine::Container* ContainerOf(Engine::SceneManager& scenes, const char* name);

// The runs still waiting for the leaderboard server, once it had a few seconds to take them.
std::size_t RunsNotSent(Engine::SceneManager& scenes)
{
    constexpr std::chrono::seconds kSendTimeout(10);
    Engine::Container* game = ContainerOf(scenes, GameScene::kName);
    // Only the online implementation has an outbox. The cast gives null both for another
    // implementation and for none at all, so a result of 0 means either that every run was sent or
    // that there was nothing to send with.
    auto* online = game != nullptr ? dynamic_cast<OnlineGameServices*>(game->TryResolve<IGameServices>()) : nullptr;
    if (online == nullptr)
        return 0;
    online->WaitUntilSent(kSendTimeout);
    return online->Outbox().Pending().size();
}

// Null while the scene is not loaded, has no SceneContext, or its context has not run yet. The
// frame loops call this repeatedly and simply try again on the next frame when it returns null.
Engine::Container* ContainerOf(Engine::SceneManager& scenes, const char* name)
{
    Engine::Scene* scene = scenes.GetScene(name);
    auto* context = scene != nullptr ? scene->FindComponent<Engine::SceneContext>(true) : nullptr;
    return context != nullptr && context->HasRun() ? &context->GetContainer() : nullptr;
}

// Collects the failed saves of a run, from the game-wide save controller once it exists (with
// the failure it may have met while loading).
class SaveFailureWatch
{
public:
    // The SaveFailed handler captures this, so it must be removed before the object goes.
    ~SaveFailureWatch() { Detach(); }

    void Watch(Engine::SceneManager& scenes)
    {
        // Called each frame; once a controller is followed there is nothing more to do, and a
        // second subscription would list each failure twice.
        if (m_save != nullptr)
            return;
        Engine::Container* game = ContainerOf(scenes, GameScene::kName);
        if (game == nullptr)
            return;
        m_save = &game->Resolve<SaveController>();
        // A failure met while loading was signalled before anyone could subscribe, so it is picked
        // up from the controller's current state.
        if (m_save->CurrentFailure())
            m_failures.push_back(*m_save->CurrentFailure());
        // A lambda has no receiver to remove it by, so the token is kept for Detach.
        m_token = m_save->SaveFailed.Add([this](const std::string& reason) { m_failures.push_back(reason); });
    }

    // The game it followed is gone with its save controller, whose writes are done.
    void Forget() { m_save = nullptr; }

    // Waits for the writes, so the report tells whether the run's progress reached the disk.
    Json Finish()
    {
        // Flushed while still subscribed: a write that fails during the wait reports through the
        // handler and so still reaches the list.
        if (m_save != nullptr)
            m_save->Flush();
        Detach();
        // Hands the list over and leaves an empty array, so a second call returns [] and not the
        // same failures again.
        return std::exchange(m_failures, Json::array());
    }

private:
    void Detach()
    {
        // The token is valid only together with m_save, which is why both Detach and Forget go by
        // that pointer.
        if (m_save != nullptr)
            m_save->SaveFailed.Remove(m_token);
        m_save = nullptr;
    }

    SaveController* m_save = nullptr;
    Moltrask::EventToken m_token{};
    Json m_failures = Json::array();
};

// Each arrival's margin in milliseconds, the time in gameplay seconds as the events have it.
Json MarginsOf(const TimingMargins& margins)
{
    // An arrival without a measured margin gets a null "ms"; otherwise seconds are turned into
    // milliseconds, so 0.0125 becomes 12.5.
    Json list = Json::array();
    for (const TimingMargins::Margin& margin : margins.Margins())
        list.push_back(Json{{"time", Scenario::ReportTime(margin.arrival)},
                            {"type", TypeName(margin.type)},
                            {"right", margin.right},
                            {"ms", margin.seconds ? Json(Scenario::ReportTime(*margin.seconds * 1000.0)) : Json(nullptr)}});
    return list;
}

// What a practice run played, and the enemies it let in.
Json PracticeOf(const PracticeRun& practice, const PracticeAssembler& part)
{
    // The bounds come from the assembler, which holds the part that was really played; speed,
    // noFail and loop are repeated from the request.
    const PracticeRequest& request = practice.Request();
    return Json{{"from", Scenario::ReportNumber(static_cast<float>(part.From()))},
                {"to", Scenario::ReportNumber(static_cast<float>(part.To()))},
                {"speed", request.speed},
                {"noFail", request.noFail},
                {"loop", request.loop},
                {"entered", practice.Entered()}};
}

// Also called with a default GameplayStats when no play field appeared, so the report has the same
// keys either way. Anything but Survival reads as "Level" and anything but Spiral as "Normal".
Json StatsOf(const GameplayStats& stats)
{
    return Json{{"Score", stats.Score()},
                {"BonusKilled", stats.BonusKilled()},
                {"BonusCollected", stats.BonusCollected()},
                {"EnemiesKilled", stats.EnemiesKilled()},
                {"Rotations", stats.Rotations()},
                {"LongestCombo", stats.LongestCombo()},
                {"LongestChainCollected", stats.LongestChainCollected()},
                {"LongestChainKilled", stats.LongestChainKilled()},
                {"Type", stats.Type() == GameplayType::Survival ? "Survival" : "Level"},
                {"Mode", stats.Mode() == GameplayMode::Spiral ? "Spiral" : "Normal"},
                {"Deaths", stats.Deaths()}};
}
// The keys and pad buttons an action holds down, each let go at its time.
class HeldInputs
{
public:
    // The release time must be on the same scale as the time later given to ReleaseDue: the
    // clock's time in RunGame, seconds since Setup in RunPlay.
    void Hold(const Scenario::Action& action, double until) { m_held.push_back(Held{action, until}); }
    void ReleaseDue(Engine::InputState& input, double now)
    {
        std::erase_if(m_held, [&](const Held& held) {
            // Summed frame steps can land a hair under the wanted time, and the tolerance keeps
            // that from costing a whole frame. At 60 frames a second a key pressed in the frame at
            // 0.5167 with a hold of 0.1 is let go at 0.6167, six frames later.
            if (held.until > now + 1e-9)
                return false;
            // Perform holds only Key and Gamepad actions, so whatever is not a key is a pad
            // button.
            if (held.action.kind == Scenario::Action::Kind::Key)
                input.QueueKeyUp(held.action.key);
            else
                Engine::Gamepad::QueueRelease(input, held.action.button);
            return true;
        });
    }

private:
    // Holds a copy of the action, so it does not depend on the scenario's list staying in place.
    struct Held
    {
        Scenario::Action action;
        double until = 0.0;
    };
    std::vector<Held> m_held;
};

// What an action does, as the platform would: input queued for the next frame, or a report of the
// window or the pads.
void Perform(const Scenario::Action& action, Engine::Application& application, ScreenDriver& driver, Scenario::Json& errors,
             double now, HeldInputs& held)
{
    // A tap's position is not part of the scenario; the middle of the current screen is used.
    const Engine::Vector2 centre{application.ScreenWidth() * 0.5f, application.ScreenHeight() * 0.5f};
    Engine::InputState& input = application.GetInput();
    switch (action.kind)
    {
    // A missing button does not stop the run: it becomes an entry in the report's errors and the
    // following actions still happen.
    case Scenario::Action::Kind::Press:
        if (!driver.Press(action.name))
            errors.push_back(fmt::format("No button \"{}\" on screen at {:.2f} s", action.name, now));
        break;
    case Scenario::Action::Kind::Back:
        input.QueueKeyDown(Engine::KeyCode::Escape);
        input.QueueKeyUp(Engine::KeyCode::Escape);
        break;
    case Scenario::Action::Kind::Tap:
        input.QueuePointerDown(centre);
        input.QueuePointerUp(centre);
        break;
    case Scenario::Action::Kind::Key:
        input.QueueKeyDown(action.key);
        // With a hold the release is left to ReleaseDue. Its time counts from the frame that
        // performs the press, not from the action's own time, so rounding up to a frame does not
        // shorten the hold.
        if (action.hold > 0.0)
            held.Hold(action, now + action.hold);
        else
            input.QueueKeyUp(action.key);
        break;
    case Scenario::Action::Kind::Gamepad:
        Engine::Gamepad::QueuePress(input, action.button);
        if (action.hold > 0.0)
            held.Hold(action, now + action.hold);
        else
            Engine::Gamepad::QueueRelease(input, action.button);
        break;
    case Scenario::Action::Kind::GamepadDisconnect:
        // The disconnection is reported straight to the service, as are the focus changes below,
        // and not queued as input.
        application.GetService<Engine::GamepadConnections>().ReportDisconnected();
        break;
    case Scenario::Action::Kind::FocusLost:
    case Scenario::Action::Kind::FocusGained:
        application.GetService<Engine::Window>().ReportFocus(action.kind == Scenario::Action::Kind::FocusGained);
        break;
    }
}

} // namespace

// Parses the settings twice to tell whose fault a failure is: the shipped file alone gives a
// ScenarioSceneError, the same file with the scenario's overrides a ScenarioError. Both happen
// before any application is built.
ScenarioRunner::ScenarioRunner(Scenario scenario, std::optional<std::filesystem::path> dataDir)
    : m_scenario(std::move(scenario)), m_dataDir(std::move(dataDir))
{
    const std::filesystem::path shipped = Engine::Resources::Folder() / GameSettings::kFileName;
    const std::optional<std::string> text = Engine::FileSystem::Default().ReadAll(shipped);
    if (!text)
        throw ScenarioSceneError("cannot read the settings file " + shipped.string());
    try
    {
        (void)GameSettings::Parse(*text, shipped.string());
    }
    catch (const SettingsError& error) // the game's own data, not the scenario, is at fault
    {
        throw ScenarioSceneError(error.what());
    }
    // Kept as text, because the game gets its settings through GameLaunch and parses them itself.
    m_settingsText = m_scenario.SettingsText(*text);
    try
    {
        (void)GameSettings::Parse(m_settingsText, GameSettings::kFileName);
    }
    catch (const SettingsError& error)
    {
        throw ScenarioError(std::string("invalid scenario: its settings cannot be used: ") + error.what());
    }
}

// Sets up everything around a run and takes it down again. The order of the locals matters: they
// are destroyed in reverse, so the application goes first, then the log sink, then the folder
// setting and the temporary folder.
Json ScenarioRunner::Run()
{
    std::optional<Engine::TemporaryFolder> temporary;
    if (!m_dataDir)
        temporary.emplace("zarnith-scenario-");
    // The temporary folder exists exactly when no data folder was given, so reading its path here
    // is valid.
    const std::filesystem::path dataDir = m_dataDir ? *m_dataDir : temporary->Path();
    std::filesystem::create_directories(dataDir);
    // Remembers the current folder when constructed, so it must stand before the call that changes
    // it, and puts it back on every way out, exceptions included.
    struct FolderGuard
    {
        std::filesystem::path previous = Engine::Paths::PersistentDataFolder();
        ~FolderGuard() { Engine::Paths::SetPersistentDataFolder(previous); }
    } folderGuard;
    Engine::Paths::SetPersistentDataFolder(dataDir);

    Json errors = Json::array();
    // A temporary folder's random name would make two runs of one scenario differ.
    const std::string hidden = temporary ? dataDir.string() : std::string();
    // Every warning or error logged during the run ends up in the report. The sink refers to
    // errors and hidden, so both are declared before it and outlive it.
    const int sink = Engine::Debug::AddSink([&errors, &hidden](const Engine::LogEntry& entry) {
        if (entry.type == Engine::LogType::Info)
            return;
        std::string message = entry.message;
        // Replaces each occurrence and searches on from the same spot. The loop is skipped for an
        // empty string, which find matches everywhere, so the loop would not end. With the folder
        // /tmp/x1, the text "cannot open /tmp/x1/save" keeps only its "/save" after the
        // placeholder.
        for (std::size_t at = hidden.empty() ? std::string::npos : message.find(hidden); at != std::string::npos;
             at = message.find(hidden, at))
            message.replace(at, hidden.size(), "<temporary data folder>");
        errors.push_back(std::move(message));
    });
    struct SinkGuard
    {
        int id;
        ~SinkGuard() { Engine::Debug::RemoveSink(id); }
    } sinkGuard{sink};

    // Time moves only when the frame loops advance this clock, so a run does not depend on how
    // fast the machine is.
    Engine::ManualClock clock;
    Engine::Application application(clock);
    OnlineRecorder online(m_scenario);
    // Headless runs are silent unless their sound is recorded: the play field then runs without
    // its sound systems. The run's choices stay in memory, so the player's file is never
    // touched, however the run ends.
    application.GetService<Engine::PreferenceStore>().KeepInMemory();
    // These choices are made after KeepInMemory; set earlier, they could reach the player's stored
    // preferences.
    if (!m_audioOut)
        Preferences::SetAudio(false);
    Preferences::SetInputOffset(m_scenario.inputOffset);
    Preferences::SetAudioOffset(m_scenario.audioOffset);
    Preferences::SetCountInAfterPause(m_scenario.countInAfterPause);
    Engine::Mixer& mixer = application.GetService<Engine::Mixer>();
    // Unless it is watched, nobody sees a scenario: the frames skip building their picture.
    if (m_watcher.attach)
        m_watcher.attach(application);
    else
        application.GetService<Engine::Renderer>().SetDrawsEachFrame(false);
    if (m_scenario.level)
    {
        // Played through the player's-file fallback of the level lookup, written as the game writes files.
        Moltrask::Persistence::CryptographyInstaller().Install();
        // Needs the data folder set and the cryptography installed above. The name is built from
        // the level's id, which is also what the launch below passes on as the level to play.
        Moltrask::Persistence::JsonStateManager().SavePersistentText(
            GameplayInstaller::LevelResourceName(m_scenario.level->id), m_scenario.level->text);
    }

    GameLaunch launch;
    launch.seed = m_scenario.seed;
    launch.autoplay = m_scenario.autoplay;
    launch.settingsText = m_settingsText;
    launch.keepReplays = m_keepReplays;
    // A headless run asks only the servers it names: none of the public ones.
    launch.timeServers = m_scenario.timeServers;
    launch.leaderboardServer = m_scenario.leaderboardServer;
    if (m_scenario.game)
        launch.screen = GameActivity::MainMenu;
    else
    {
        // None in survival, so the level's absence tells the launch which type of run it is.
        launch.levelId = m_scenario.PlayedLevelId();
        launch.mode = m_scenario.gameplayMode;
        launch.practice = m_scenario.practice;
    }
    Engine::SceneManager& scenes = application.GetSceneManager();
    // The scenes have to be registered with these options before RunGame or RunPlay asks for the
    // first one by name.
    ReplayTheatre::Register(scenes, launch);
    std::optional<std::string> buildFailure;
    // Nothing is thrown from the signal. The reason is stored and the application told to quit,
    // which ends the frame loop, and Run throws once the loop has returned.
    scenes.SceneFailed.Add([&buildFailure, &application](const std::string& name, const std::string& what) {
        buildFailure = "cannot build the scene \"" + name + "\": " + what;
        application.Quit(1);
    });
    Json report =
        m_scenario.game ? RunGame(application, clock, errors, online) : RunPlay(application, clock, mixer, errors, online);
    if (buildFailure)
    {
        // Unloaded before the throw, so the scenes are torn down while the application and the
        // data folder are still in place.
        scenes.UnloadAllNow();
        throw ScenarioSceneError(*buildFailure);
    }
    online.Settle(application, clock, 1.0 / m_scenario.frameRate);
    online.Report(application, report);
    // Copied only now, so messages logged while the online side settled are included; those logged
    // by the unloading below are not.
    report["errors"] = errors;
    // Null for a temporary folder, whose path is random and no use to a reader of the report.
    report["dataDir"] = m_dataDir ? Json(m_dataDir->string()) : Json(nullptr);
    scenes.UnloadAllNow();
    return report;
}

// Runs the whole game from the startup screen. Each frame advances the clock, lets go of held
// inputs, performs the due actions and steps the application, and afterwards looks for a game to
// follow. It ends on quitting, at maxSeconds or when the watcher says so.
Json ScenarioRunner::RunGame(Engine::Application& application, Engine::ManualClock& clock, Json& errors,
                             OnlineRecorder& online)
{
    Engine::SceneManager& scenes = application.GetSceneManager();
    scenes.LoadSceneAsync(StartupScreen::kSceneName);
    ScreenRecorder screens(clock);
    ScreenDriver driver(application);
    SaveFailureWatch saves;
    HeldInputs held;
    // When the game scene goes, the pointers into it are dropped at once; the loop below then
    // attaches to the next game as soon as its container exists.
    const Moltrask::EventToken unloaded = scenes.SceneUnloaded.Add([&](Engine::Scene& scene) {
        if (scene.Name() != GameScene::kName)
            return;
        screens.Forget();
        saves.Forget();
        online.Forget();
    });
    const double frameSeconds = 1.0 / m_scenario.frameRate;
    // Index of the first action not yet performed. It only moves forward, which relies on the
    // actions being in ascending order of time.
    std::size_t next = 0;
    double endTime = 0.0;
    for (long frame = 0; !application.IsQuitting(); ++frame)
    {
        // The first frame runs without an advance, so an action at time 0 is performed before the
        // first step.
        if (frame > 0)
            clock.Advance(frameSeconds);
        const double now = clock.Now();
        // The frame that falls on maxSeconds still runs: with a limit of 1 at 60 frames a second,
        // frames 0 to 60 are played and endTime is 1.
        if (now > m_scenario.maxSeconds + 1e-9)
            break;
        endTime = now;
        // Releases come before new presses, so a key let go and pressed again in one frame is
        // queued as up, then down.
        held.ReleaseDue(application.GetInput(), now);
        // Performs all the actions due by now in their order, so several may share a frame. An
        // action at 0.51 waits for the first frame at or after it, the one at 0.5167 when running
        // at 60 a second.
        for (; next < m_scenario.actions.size() && m_scenario.actions[next].time <= now + 1e-9; ++next)
            Perform(m_scenario.actions[next], application, driver, errors, now, held);
        online.Step(application);
        if (m_watcher.afterFrame && !m_watcher.afterFrame(frame))
            break;
        // Looked up after the step, because the game's container comes to be during one.
        if (Engine::Container* game = ContainerOf(scenes, GameScene::kName))
            screens.Attach(game->Resolve<GameController>());
        saves.Watch(scenes);
    }

    // The handler refers to locals of this method, and Run unloads the scenes after it has
    // returned, so it must be removed here.
    scenes.SceneUnloaded.Remove(unloaded);
    Json report;
    // Finishing first waits for pending writes, so failures among them are known before the report
    // is complete.
    report["saveFailures"] = saves.Finish();
    report["endTime"] = Scenario::ReportNumber(static_cast<float>(endTime));
    // A number only if the game itself quit; null when the time limit or the watcher ended the
    // run.
    report["exitCode"] = application.IsQuitting() ? Json(application.ExitCode()) : Json(nullptr);
    report["screens"] = std::move(screens.Entries());
    report["phases"] = std::move(screens.Phases());
    report["preferences"] = PreferencesOf();
    screens.Detach();
    // Null if the game scene is not there at the end, for instance because it was never built.
    if (Engine::Container* game = ContainerOf(scenes, GameScene::kName))
        report["save"] = SaveFiguresOf(game->Resolve<SaveController>().State());
    else
        report["save"] = nullptr;
    return report;
}

// Runs the play field directly. Scenario time starts at the first frame in Setup, not at the first
// frame of the loop, so loading does not shift taps and actions. The run ends at game over, at
// maxSeconds, on quitting or when the watcher says so.
Json ScenarioRunner::RunPlay(Engine::Application& application, Engine::ManualClock& clock, Engine::Mixer& mixer,
                             Json& errors, OnlineRecorder& online)
{
    Engine::SceneManager& scenes = application.GetSceneManager();
    scenes.LoadSceneAsync(GameScene::kName);
    RunRecorder recorder(clock);
    SaveFailureWatch saves;
    // Taps, pauses, continue answers and the abandoning go through this script once it is
    // attached; the other actions are performed by the loop itself.
    InputScript script(m_scenario.taps, m_scenario.pauses, m_scenario.continueAnswers);
    script.AbandonAt(m_scenario.abandonAt);
    ScreenDriver driver(application);
    HeldInputs held;
    std::size_t next = 0;
    const double frameSeconds = 1.0 / m_scenario.frameRate;
    // A play field that never reaches Setup (a broken scene) must not hang the run.
    constexpr double kStartTimeout = 10.0;

    for (long frame = 0; !application.IsQuitting(); ++frame)
    {
        if (frame > 0)
            clock.Advance(frameSeconds);
        // The step comes before the actions here, unlike in RunGame, because it is what brings the
        // play field to Setup. Input queued below is therefore taken up by the next step.
        online.Step(application);
        if (m_watcher.afterFrame && !m_watcher.afterFrame(frame))
            break;

        saves.Watch(scenes);
        if (recorder.State() == nullptr)
            if (Engine::Container* gameplay = ContainerOf(scenes, GameplayScene::kName))
            {
                // Recorder and script are attached once, to the same play field, in the first
                // frame its container is ready.
                recorder.Attach(*gameplay);
                script.Attach(application, gameplay->Resolve<GameplayState>(), gameplay->Resolve<PauseController>(),
                              gameplay->Resolve<IContinueOffer>(), gameplay->Resolve<Ads::VideoAds>());
            }
        GameplayState* state = recorder.State();
        // Taken only once, so a later return to Setup cannot move time zero. The capture reserves
        // the run's length up to a limit plus a second: 21 s for a maxSeconds of 20, 301 s for one
        // of 600.
        if (!recorder.Started() && state != nullptr && state->Phase() == GameplayPhase::Setup)
        {
            recorder.SetStart(clock.Now());
            // Sample 0 is the scenario's t = 0: what this frame started is rendered from here on.
            if (m_audioOut)
                mixer.StartCapture(std::min(m_scenario.maxSeconds, kCaptureReserveSeconds) + 1.0);
        }
        // Actions count, as taps do, from the first frame in Setup.
        if (recorder.Started())
            held.ReleaseDue(application.GetInput(), recorder.Elapsed());
        // The same catching up as in RunGame, but measured from Setup; nothing is performed before
        // that.
        for (; recorder.Started() && next < m_scenario.actions.size() &&
               m_scenario.actions[next].time <= recorder.Elapsed() + 1e-9;
             ++next)
            Perform(m_scenario.actions[next], application, driver, errors, recorder.Elapsed(), held);
        // A watched run goes on past its end, so its game-over dialog can be seen.
        if (state != nullptr && state->Phase() == GameplayPhase::GameOver && !m_watcher.afterFrame)
            break;
        // Two limits in one: after the start the scenario's own length counts, and before it the
        // fixed timeout on the clock.
        if (recorder.Started() ? recorder.Elapsed() >= m_scenario.maxSeconds : clock.Now() >= kStartTimeout)
            break;
    }

    Json report;
    report["saveFailures"] = saves.Finish();
    // Read before recorder.Detach(), which would make it null. The objects behind it live until
    // Run unloads the scenes.
    GameplayState* state = recorder.State();
    report["result"] = state != nullptr ? ToString(state->Result()) : "InProgress";
    report["phase"] = state != nullptr ? ToString(state->Phase()) : "None";
    // Null when the run was stopped before a game over.
    report["endTime"] = recorder.EndTime() ? Json(*recorder.EndTime()) : Json(nullptr);
    report["timelineStart"] = recorder.TimelineStart() ? Json(*recorder.TimelineStart()) : Json(nullptr);
    if (state != nullptr)
    {
        report["score"] = recorder.Container()->Resolve<ScoreSystem>().Score();
        report["stats"] = StatsOf(recorder.Container()->Resolve<GameplayStats>());
        auto& replays = recorder.Container()->Resolve<ReplayRecorder>();
        report["stateHash"] = replays.StateHash();
        report["margins"] = MarginsOf(recorder.Container()->Resolve<TimingMargins>());
        // Present only in a practice run; the assembler is resolved only then as well.
        if (const auto* practice = recorder.Container()->TryResolve<PracticeRun>())
            report["practice"] = PracticeOf(*practice, recorder.Container()->Resolve<PracticeAssembler>());
        // The recording is closed before Current() is read, so a run cut off by the time limit
        // also leaves its replay in m_replay.
        replays.FinishInProgress();
        m_replay = replays.Current();
    }
    else
    {
        // No play field was ever found: the score and stats get their starting values, while
        // "margins" and "practice" are left out and m_replay is not touched.
        report["score"] = 0;
        report["stats"] = StatsOf(GameplayStats());
        report["stateHash"] = nullptr;
    }
    report["events"] = std::move(recorder.Events());
    // The key appears only when the scenario names a server, because finding the number may mean
    // waiting for the runs to be sent.
    if (m_scenario.leaderboardServer)
        report["runsNotSent"] = RunsNotSent(scenes);
    // Both let go here, while the play field still exists; Run unloads it after this method
    // returns.
    recorder.Detach();
    script.Detach();
    if (m_audioOut)
        WriteAudio(mixer, frameSeconds);
    return report;
}


// Requires m_audioOut to be set, which RunPlay checks before calling.
void ScenarioRunner::WriteAudio(Engine::Mixer& mixer, double frameSeconds) const
{
    // The last frame's sounds are rendered one frame on, as a next frame would.
    mixer.RenderPastNow(frameSeconds);
    // The captured samples are encoded before StopCapture ends the capture they belong to.
    const std::string wav =
        Engine::WavWriter::Encode16(mixer.Captured(), Engine::Mixer::kChannels, Engine::Mixer::kSampleRate);
    mixer.StopCapture();
    // A file that cannot be written throws, so the caller gets no report for that run.
    if (const Engine::WriteResult written = Engine::FileSystem::Default().WriteAtomic(*m_audioOut, wav); !written)
        throw ScenarioAudioError(Engine::Debug::Format("cannot write the audio to {0}: {1}", m_audioOut->string(),
                                                       written.error));
}
} // namespace Zarnith
