#pragma once
#include <array>

#include "Gameplay/Core/GameplayTypes.h"
#include "Persistence/SaveController.h"
#include "Progression/SkinDatabase.h"

namespace Zarnith
{
// Hands out the sprite to draw for a kind: the selected skin when asked with a negative index
// (cached until the selection changes), else the requested one; a locked or unknown id gives the
// default skin of the kind.
class SkinResolver
{
public:
    SkinResolver(SaveController& save, const SkinDatabase& skinDatabase);
    ~SkinResolver();
    SkinResolver(const SkinResolver&) = delete;
    SkinResolver& operator=(const SkinResolver&) = delete;

    // Throws std::runtime_error "Couldn't find skin with id {0}" for an unlocked id no skin carries.
    const Engine::Sprite& GetSKin(Skinnable kind, int requestedSkinIndex);
    const Engine::Sprite& GetEyeSKin(int requestedSkinIndex) { return GetSKin(Skinnable::Eye, requestedSkinIndex); }
    const Engine::Sprite& GetThornSKin(int requestedSkinIndex) { return GetSKin(Skinnable::Thorn, requestedSkinIndex); }
    const Engine::Sprite& GetEnemySKin(EnemyType type, int requestedSkinIndex)
    {
        return GetSKin(type == EnemyType::Bad ? Skinnable::Enemy : Skinnable::Bonus, requestedSkinIndex);
    }

private:
    void OnSelectedSkinChanged(Skinnable kind, int id);

    SaveController& m_save;
    const SkinDatabase& m_skinDatabase;
    std::array<const Engine::Sprite*, 4> m_cache{};
};
} // namespace Zarnith
