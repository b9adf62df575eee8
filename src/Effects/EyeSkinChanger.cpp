/*
 * Resolves a skin to a sprite and puts it on the renderer, on enabling and on each selection
 * change of its own kind. Initialize and OnEnable may come in either order: whichever is second
 * does the work.
 */
#include "Effects/EyeSkinChanger.h"

#include "Persistence/SaveController.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"
#include "Progression/SkinResolver.h"

namespace Zarnith
{
void EyeSkinChanger::Initialize(SkinResolver& skinResolver, SaveController& saveController)
{
    m_skinResolver = &skinResolver;
    m_saveController = &saveController;
    // Injection comes after the object was enabled: catch up on what OnEnable could not do.
    if (IsActiveAndEnabled())
        OnEnable();
}

void EyeSkinChanger::OnEnable()
{
    if (m_skinResolver == nullptr)
        return;
    // No id is at hand here, so -1 goes to the resolver; a selection event passes the new id
    // instead.
    Show(-1);
    Subscribe();
}

void EyeSkinChanger::OnDisable() { Unsubscribe(); }

void EyeSkinChanger::Show(int skinIndex)
{
    if (m_renderer == nullptr)
        return;
    m_renderer->SetSprite(m_skinResolver->GetSKin(m_skinnable, skinIndex));
}

void EyeSkinChanger::OnSelectedSkinChanged(Zarnith::Skinnable skinnable, int id)
{
    if (skinnable == m_skinnable)
        Show(id);
}

void EyeSkinChanger::Subscribe()
{
    // OnEnable can run twice, by the engine and from Initialize, but the handler must be added
    // once.
    if (m_subscribed)
        return;
    m_saveController->SelectedSkinChanged.Add(this, &EyeSkinChanger::OnSelectedSkinChanged);
    m_subscribed = true;
}

void EyeSkinChanger::Unsubscribe()
{
    if (!m_subscribed)
        return;
    m_saveController->SelectedSkinChanged.Remove(this, &EyeSkinChanger::OnSelectedSkinChanged);
    m_subscribed = false;
}
} // namespace Zarnith
