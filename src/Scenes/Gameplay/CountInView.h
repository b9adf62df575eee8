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
// drum's stroke; the caption of the pause says the run is about to go on.
class CountInView final : public Engine::Component
{
public:
    static constexpr const char* kCaption = "Get ready";

    CountInView(Engine::Text& number, Engine::Text& caption) : m_number(number), m_caption(caption) {}
    void Initialize(ResumeCountIn& countIn, EffectsSet* effects);

protected:
    void OnDestroy() override;

private:
    void OnBeat(int remaining);
    void OnStopped();

    Engine::Text& m_number;
    Engine::Text& m_caption;
    ResumeCountIn* m_countIn = nullptr;
    EffectsSet* m_effects = nullptr;
};
} // namespace Zarnith
