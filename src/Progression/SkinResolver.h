#pragma once
#include <array>

#include "Gameplay/Core/GameplayTypes.h"
#include "Gameplay/Enemies/Enemy.h"
#include "Persistence/SaveController.h"
#include "Progression/SkinDatabase.h"

namespace Zarnith
{
// Hands out the sprite to draw for a kind: the selected skin when asked with a negative index
// (cached until the selection changes), else the requested one; a locked or unknown id gives the
// default skin of the kind.
class SkinResolver final : public Enemy::ISkinApplier
{
public:
    using SpritePointer = std::shared_ptr<const Engine::Sprite>;

    SkinResolver(SaveController& save, const SkinDatabase& skinDatabase);
    ~SkinResolver() override;
    SkinResolver(const SkinResolver&) = delete;
    SkinResolver& operator=(const SkinResolver&) = delete;

    // Throws std::runtime_error "Couldn't find skin with id {0}" for an unlocked id no skin carries.
    const SpritePointer& GetSKin(Skinnable kind, int requestedSkinIndex);
    const SpritePointer& GetEyeSKin(int requestedSkinIndex) { return GetSKin(Skinnable::Eye, requestedSkinIndex); }
    const SpritePointer& GetThornSKin(int requestedSkinIndex) { return GetSKin(Skinnable::Thorn, requestedSkinIndex); }
    const SpritePointer& GetEnemySKin(EnemyType type, int requestedSkinIndex)
    {
        return GetSKin(type == EnemyType::Bad ? Skinnable::Enemy : Skinnable::Bonus, requestedSkinIndex);
    }

    // A spawned enemy's sprite renderer gets the selected skin of its type.
    void ApplySkin(Enemy& enemy, EnemyType type) override;

private:
    void OnSelectedSkinChanged(Skinnable kind, int id);

    SaveController& m_save;
    const SkinDatabase& m_skinDatabase;
    std::array<const SpritePointer*, 4> m_cache{};
};
} // namespace Zarnith
