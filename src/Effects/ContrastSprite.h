#pragma once
#include <memory>

#include "Common/Event.h"
#include "Platform/Engine/Component.h"

namespace Engine
{
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Zarnith
{
// Shows one of two pictures on its renderer, the plain one or the high-contrast one, as the
// player's choice stands, and follows it when it changes.
class ContrastSprite final : public Engine::Component
{
public:
    void SetSprites(Engine::SpriteRenderer& renderer, std::shared_ptr<const Engine::Sprite> plain,
                    std::shared_ptr<const Engine::Sprite> highContrast);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    Engine::SpriteRenderer* m_renderer = nullptr;
    std::shared_ptr<const Engine::Sprite> m_plain;
    std::shared_ptr<const Engine::Sprite> m_highContrast;
    Moltrask::EventToken m_lookChanged;
};
} // namespace Zarnith
