#pragma once
#include "Platform/Engine/Animation/AnimationCurve.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Tweening/Tween.h"

namespace Engine
{
class AudioSource;
}

namespace Zarnith
{
// A cheer whose loudness follows a curve over its duration, on real time so that a stopped or
// hurried game clock does not bend it. Silent while the sound is switched off.
class CheersFX final : public Engine::Component
{
public:
    void SetSource(Engine::AudioSource* source) { m_source = source; }
    // Volume over the normalised time 0 to 1.
    void SetCurve(Engine::AnimationCurve curve) { m_curve = std::move(curve); }
    float Duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }

    void Play();

protected:
    void OnDestroy() override;

private:
    void SetTime(float normalised);

    Engine::AudioSource* m_source = nullptr;
    Engine::AnimationCurve m_curve;
    float m_duration = 1.0f;
    Engine::Tween m_tween;
};
} // namespace Zarnith
