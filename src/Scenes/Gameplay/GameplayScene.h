#pragma once
#include <memory>

namespace Engine
{
class Scene;
class SceneManager;
} // namespace Engine

namespace Zarnith
{
class InputScript;

// The play field of levels and survival: the eye at the centre of the square field, the enemies
// coming from its corners, the score, the information screen and the end-of-run overlay.
class GameplayScene
{
public:
    static constexpr const char* kName = "Gameplay";
    // World units across the portrait screen; the field square fits inside with a margin.
    static constexpr float kVisibleWidth = 10.0f;

    struct Options
    {
        explicit Options(bool autoplayBot = false, std::shared_ptr<InputScript> script = nullptr)
            : autoplay(autoplayBot), playback(std::move(script))
        {
        }
        bool autoplay = false; // the bot taps instead of the player
        std::shared_ptr<InputScript> playback; // a watched replay's input, played instead of the player's
    };

    static void Register(Engine::SceneManager& scenes, Options options);
    static void Build(Engine::Scene& scene, Options options);
};
} // namespace Zarnith
