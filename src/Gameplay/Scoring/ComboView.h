#pragma once
#include <string_view>

#include "Common/Event.h"
#include "Gameplay/Scoring/ComboViewSettings.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Injection/MemoryPool.h"
#include "Platform/Engine/Rendering/TextLabel.h"

namespace Zarnith
{
// A floating label that shows one score change and reports when its animation is over.
class ComboView final : public Engine::Component
{
public:
    class Pool;

    explicit ComboView(Engine::TextLabel& text) : m_text(text) {}

    void Initialize(const ComboViewSettings& settings) { m_settings = &settings; }
    // Shows the message rising from FromY to ToY while it fades in and out.
    void Play(std::string_view message, const Engine::Color& color);

    // Raised at the end of the animation; a pooled label then goes back to its pool by itself,
    // so showing a change during play subscribes (and allocates) nothing.
    Moltrask::Event<ComboView&> AnimationComplete;

private:
    friend class Pool;
    void Finish();

    const ComboViewSettings* m_settings = nullptr;
    Pool* m_pool = nullptr;
    Engine::TextLabel& m_text;
};

// Labels made from the template; a label taken from the pool has no AnimationComplete subscribers
// and comes back when its animation is complete.
class ComboView::Pool final : public Engine::MemoryPool<ComboView>
{
protected:
    void OnCreated(ComboView& view) override;
    void Reinitialize(ComboView& view) override;
    void OnDespawned(ComboView& view) override;
};
} // namespace Zarnith
