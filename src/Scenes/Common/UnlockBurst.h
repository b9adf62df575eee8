#pragma once
#include <string>

namespace Engine
{
class GameObject;
class RectTransform;
class Scene;
} // namespace Engine

namespace Zarnith
{
// Sparks drawn in along a spiral onto what was just unlocked, over a dialog. They follow real
// time, as dialogs do, so they swirl on while the game's time stands still. The object starts
// inactive; each activation plays the burst afresh.
class UnlockBurst
{
public:
    struct Shape
    {
        float outerRadius = 440.0f; // where the sparks are born, canvas units
        float innerRadius = 180.0f; // where the pull fades and they circle out their lives
        int burstCount = 64;        // at once, then rate per second for the emission's length
        float rate = 40.0f;
        float emitSeconds = 0.5f;
        bool looping = false;
        int maxParticles = 96;
    };

    static Engine::GameObject& Build(Engine::Scene& scene, Engine::RectTransform& parent, std::string name,
                                     const Shape& shape);
};
} // namespace Zarnith
