/*
 * Picks one of two sprites by the high-contrast preference. SetSprites, OnEnable and the
 * preference's change event all end in Show, which does nothing until a renderer is set.
 */
#include "Effects/ContrastSprite.h"

#include "Persistence/Preferences.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"

namespace Zarnith
{
void ContrastSprite::SetSprites(Engine::SpriteRenderer& renderer, std::shared_ptr<const Engine::Sprite> plain,
                                std::shared_ptr<const Engine::Sprite> highContrast)
{
    m_renderer = &renderer;
    m_plain = std::move(plain);
    m_highContrast = std::move(highContrast);
    Show();
}

void ContrastSprite::OnEnable()
{
    m_lookChanged = Preferences::LookChanged.Add(this, &ContrastSprite::Show);
    // Changes made while disabled were not heard, so the sprite is brought up to date.
    Show();
}

void ContrastSprite::OnDisable() { Preferences::LookChanged.Remove(m_lookChanged); }

void ContrastSprite::Show()
{
    if (m_renderer != nullptr)
        m_renderer->SetSprite(Preferences::HighContrast() ? m_highContrast : m_plain);
}
} // namespace Zarnith
