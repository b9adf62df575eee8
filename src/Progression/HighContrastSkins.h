#pragma once
#include <memory>

#include "Gameplay/Enemies/Enemy.h"

namespace Engine
{
class Sprite;
}

namespace Zarnith
{
class SkinResolver;

// The look of what spawns: the selected skins, or with high contrast one palette in which a bonus
// and an enemy differ by shape and outline as well as by colour (a ringed disc, a crossed diamond).
class HighContrastSkins final : public Enemy::ISkinApplier
{
public:
    explicit HighContrastSkins(SkinResolver& skins) : m_skins(skins) {}

    void ApplySkin(Enemy& enemy, EnemyType type) override;

    static const std::shared_ptr<const Engine::Sprite>& SpriteOf(EnemyType type);

private:
    SkinResolver& m_skins;
};
} // namespace Zarnith
