/*
 * Animates a score label and recycles it through its pool. Initialize must come before Play, which
 * throws without settings. Play sets the starting look and queues the tweens; their closing
 * callback runs Finish, which notifies subscribers and then returns the label. The pool hides
 * labels when they are created or despawned and shows them when they are taken.
 */
#include "Gameplay/Scoring/ComboView.h"

#include <stdexcept>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweening/Tweens.h"

namespace Zarnith
{
void ComboView::Play(std::string_view message, const Engine::Color& color)
{
    if (m_settings == nullptr)
        throw std::logic_error("ComboView played before it was initialized");
    const ComboViewSettings& settings = *m_settings;
    Engine::Transform& transform = GetTransform();
    m_text.SetText(message);
    Engine::Vector3 position = transform.Position();
    position.y = settings.FromY;
    transform.SetPosition(position);
    m_text.SetColor(color.WithAlpha(0.0f));

    position.y = settings.ToY;
    // The fade-out starts FadeDuration before the end so that it finishes with the rise: a total
    // of 2 seconds and a fade of 0.5 start it at 1.5.
    Engine::Tweens::CreateSequence()
        .Insert(0.0f, Engine::Tweens::Move(transform, position, settings.TotalDuration))
        .Insert(0.0f, Engine::Tweens::ColorTo(m_text, color.WithAlpha(1.0f), settings.FadeDuration))
        .Insert(settings.TotalDuration - settings.FadeDuration,
                Engine::Tweens::ColorTo(m_text, color.WithAlpha(0.0f), settings.FadeDuration))
        .InsertCallback(settings.TotalDuration, [this] { Finish(); });
}

void ComboView::Finish()
{
    AnimationComplete.Raise(*this);
    if (m_pool != nullptr)
        m_pool->Despawn(*this);
}

void ComboView::Pool::OnCreated(ComboView& view)
{
    view.m_pool = this;
    view.GetGameObject().SetActive(false);
}

void ComboView::Pool::Reinitialize(ComboView& view)
{
    // Drops subscribers from the label's last use, so new ones must subscribe after taking it from
    // the pool.
    view.AnimationComplete.Clear();
    view.GetGameObject().SetActive(true);
}

void ComboView::Pool::OnDespawned(ComboView& view) { view.GetGameObject().SetActive(false); }
} // namespace Zarnith
