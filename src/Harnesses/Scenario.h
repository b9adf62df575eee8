#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Engine/JsonLimits.h"
#include "Gameplay/Core/GameplayTypes.h"
#include "Gameplay/Core/PracticeRequest.h"
#include "Platform/Engine/Gamepad.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/JsonLimits.h"
#include "Platform/Engine/Math.h"
#include "Replays/InputScript.h"

namespace Zarnith
{
// A scenario file that cannot be run; the message says what is wrong and where.
class ScenarioError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One headless run: what to play, the generator's seed, the frame rate, the taps (or the bot),
// the answers to continue offers and overrides of the tuning records.
struct Scenario
{
    using Json = nlohmann::ordered_json;

    struct CustomLevel
    {
        std::string text;
        float secondsPerInterval = 0.5f;
        Json quest; // null: never complete
        int id = 0;
    };

    // What a player does to the screens, at seconds from the run's first frame.
    struct Action
    {
        enum class Kind
        {
            Press, // the visible button whose object name or label is name
            Back,  // the back key
            Tap,   // a tap on the play field
            Key,    // a key pressed and released
            Gamepad, // a pad button pressed and released
            GamepadDisconnect, // the pad unplugged
            FocusLost, // the window loses the desktop's focus
            FocusGained
        };
        double time = 0.0;
        Kind kind = Kind::Press;
        std::string name;
        Engine::KeyCode key = Engine::KeyCode::None;
        Engine::GamepadButton button = Engine::GamepadButton::A;
        double hold = 0.0; // seconds a key or pad button stays down; 0: released in the same frame
    };
    static constexpr Engine::Range kHoldRange{0, 60};
    // Seconds a Game scenario runs past its last action when it names no maxSeconds.
    static constexpr double kGameTail = 3.0;

    // "mode": "Game": starts as a plain start does (the startup, then the main menu) and the
    // actions drive it; otherwise straight into play of this type.
    bool game = false;
    std::vector<Action> actions; // ascending by time
    GameplayType mode = GameplayType::Survival;
    int levelId = 0;
    std::optional<CustomLevel> level;
    GameplayMode gameplayMode = GameplayMode::Normal;
    std::optional<std::uint32_t> seed;
    double frameRate = 60.0;
    std::vector<double> taps; // real seconds from the first frame in Setup, ascending
    bool autoplay = false;
    std::vector<InputScript::Answer> continueAnswers;
    std::vector<InputScript::Pause> pauses; // the back key at each end, real seconds as taps
    std::optional<double> abandonAt;        // the run given up with the restart key, real seconds as taps
    std::optional<PracticeRequest> practice; // a practice run of the level, on these terms
    double maxSeconds = 600.0;
    std::optional<std::string> ads; // how the house-ad networks answer: "Ready", "Fail", "Unavailable"; "Off"
    bool maxSecondsGiven = false;
    // The player's offsets for the run, in seconds; they stay in the run's memory.
    double inputOffset = 0.0;
    double audioOffset = 0.0;
    // Whether the player's own pauses end with the count-in, as the preference says.
    bool countInAfterPause = false;
    Json settings = Json::object(); // record -> field -> value
    // The online side.
    std::optional<std::string> leaderboardServer; // "http://host:port": runs go there with their replays
    std::vector<std::string> timeServers; // daytime servers "host:port" in order; empty: the settings' list
    bool offline = false;                 // the reachability query answers no
    std::optional<std::string> signIn;    // "Succeed" or "Fail"; none: the settings' choice
    std::optional<double> signInDelay;    // real seconds; none: the settings' delay
    std::int64_t nowMillis = kDefaultNow; // the device clock at the first frame (Unix milliseconds)
    // 2025-01-01T00:00:00Z: a run's dates never depend on the machine's clock.
    static constexpr std::int64_t kDefaultNow = 1735689600000;

    // Throws ScenarioError for anything that is not a valid scenario.
    // A scenario with its level text and quest; deeper or larger is refused unparsed.
    static constexpr Engine::JsonLimits kLimits{4u << 20, 64};
    // A frame a second is the slowest a run is judged at; ten hours is 72 s of headless work.
    static constexpr Engine::Range kFrameRateRange{1, 1000};
    static constexpr Engine::Range kMaxSecondsRange{0.001, 36000};
    static Scenario Parse(std::string_view text);
    // The settings file with the overrides applied and a custom level added to its levels.
    std::string SettingsText(std::string_view shippedSettings) const;
    // A float as the shortest decimal that reads back as it ("0.6", not 0.6000000238418579).
    static double ReportNumber(float value);
    // The key of a "key" action ("Space", "Return", "Tab", "Up", "A"...), or none.
    static std::optional<Engine::KeyCode> KeyOfName(std::string_view name);
    // A time in seconds to the microsecond, so that sums of steps read as the beats they are.
    static double ReportTime(double seconds);
    // The level the run plays; none in survival.
    std::optional<int> PlayedLevelId() const
    {
        if (mode == GameplayType::Survival)
            return std::nullopt;
        return level ? level->id : levelId;
    }
};
} // namespace Zarnith
