#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/ColorTarget.h"
#include "Platform/Engine/Component.h"

namespace Engine
{
// Plays named clips on its object: local position, z rotation and scale of the transform, and
// the colour of a colour target (by default the first one on the object). Disabling it stops
// playback; enabling it plays the default clip again from its start.
class Animator : public Component
{
public:
    enum class UpdateMode : int
    {
        Scaled,  // follows the global time scale
        Unscaled // real frame time
    };

    void AddClip(AnimationClip clip);
    const AnimationClip* FindClip(std::string_view name) const;
    // The clip played whenever the animator is enabled; empty for none.
    void SetDefaultClip(std::string name) { m_defaultClip = std::move(name); }

    // Plays the clip from normalizedTime in [0, 1]; an unknown name is logged and answers false.
    bool Play(std::string_view name, float normalizedTime = 0.0f);
    void Stop();
    bool IsPlaying() const { return m_current != nullptr && m_playing; }
    const AnimationClip* CurrentClip() const { return m_current; }
    float Time() const { return m_time; }
    float NormalizedTime() const;

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    UpdateMode GetUpdateMode() const { return m_updateMode; }
    void SetUpdateMode(UpdateMode mode) { m_updateMode = mode; }
    void SetColorTarget(IColorTarget* target);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Sample(float time);
    IColorTarget* ColorTarget();

    std::vector<AnimationClip> m_clips;
    std::string m_defaultClip;
    const AnimationClip* m_current = nullptr;
    IColorTarget* m_colorTarget = nullptr;
    LifetimeToken m_colorTargetAlive;
    float m_time = 0.0f;
    float m_speed = 1.0f;
    UpdateMode m_updateMode = UpdateMode::Scaled;
    bool m_playing = false;
};
} // namespace Engine
