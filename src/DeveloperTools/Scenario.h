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
#include "Platform/Engine/Input.h"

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
            Key    // a key pressed and released
        };
        double time = 0.0;
        Kind kind = Kind::Press;
        std::string name;
        Engine::KeyCode key = Engine::KeyCode::None;
    };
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
    std::vector<RestartAction> continueAnswers;
    double maxSeconds = 600.0;
    std::optional<std::string> ads; // how the house-ad networks answer: "Ready", "Fail", "Unavailable"; "Off"
    bool maxSecondsGiven = false;
    Json settings = Json::object(); // record -> field -> value

    // Throws ScenarioError for anything that is not a valid scenario.
    // A scenario with its level text and quest; deeper or larger is refused unparsed.
    static constexpr Engine::JsonLimits kLimits{4u << 20, 64};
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
