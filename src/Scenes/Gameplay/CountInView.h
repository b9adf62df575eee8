#pragma once
#include "Platform/Engine/Component.h"

namespace Engine
{
class Text;
}

namespace Zarnith
{
class EffectsSet;
class ResumeCountIn;

// Shows the count-in's beats as large numbers over the field (3, 2, 1) and clicks each with the
// drum's stroke.
class CountInView final : public Engine::Component
{
public:
    explicit CountInView(Engine::Text& number) : m_number(number) {}
    void Initialize(ResumeCountIn& countIn, EffectsSet* effects);

protected:
    void OnDestroy() override;

private:
    void OnBeat(int remaining);
    void OnStopped();

    Engine::Text& m_number;
    ResumeCountIn* m_countIn = nullptr;
    EffectsSet* m_effects = nullptr;
};
} // namespace Zarnith
