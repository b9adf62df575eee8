/*
 * Turns a kind and an optional id into the sprite to draw. A negative id asks the save for the
 * selected skin and remembers the answer per kind; the selection event clears that memory. The
 * cache holds addresses inside the database's skins, so those skins must stay in place while the
 * resolver lives.
 */
#include "Progression/SkinResolver.h"

#include <stdexcept>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"

namespace Zarnith
{
SkinResolver::SkinResolver(SaveController& save, const SkinDatabase& skinDatabase)
    : m_save(save), m_skinDatabase(skinDatabase)
{
    m_save.SelectedSkinChanged.Add(this, &SkinResolver::OnSelectedSkinChanged);
}

SkinResolver::~SkinResolver() { m_save.SelectedSkinChanged.Remove(this, &SkinResolver::OnSelectedSkinChanged); }

const SkinResolver::SpritePointer& SkinResolver::GetSKin(Skinnable kind, int requestedSkinIndex)
{
    // The mask keeps the index inside the four-entry cache; the kinds 0 to 3 map to themselves.
    const std::size_t slot = static_cast<std::size_t>(kind) & 3u;
    if (requestedSkinIndex < 0 && m_cache[slot] != nullptr)
        return *m_cache[slot];

    const std::vector<Skin>& skins = m_skinDatabase.GetSkins(kind);
    if (skins.empty())
        throw std::runtime_error(Engine::Debug::Format("There is no {0} skin, not even a default one", ToString(kind)));
    const int id = requestedSkinIndex >= 0 ? requestedSkinIndex : m_save.GetSelectedSkinId(kind);
    const Skin* skin = &skins.front();
    // With three skins, ids 0 to 2 are looked up if unlocked, while id 3 falls back to the first
    // skin. The search goes by Id(), not by position.
    if (id >= 0 && static_cast<std::size_t>(id) < skins.size() && m_save.IsSkinUnlocked(kind, id))
    {
        skin = nullptr;
        for (const Skin& candidate : skins)
            if (candidate.Id() == id)
            {
                skin = &candidate;
                break;
            }
        if (skin == nullptr)
            throw std::runtime_error(Engine::Debug::Format("Couldn't find skin with id {0}", id));
    }
    if (requestedSkinIndex < 0)
        m_cache[slot] = &skin->Sprite();
    return skin->Sprite();
}

void SkinResolver::ApplySkin(Enemy& enemy, EnemyType type)
{
    // An enemy without a sprite renderer is left as it is.
    if (auto* renderer = enemy.GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(true))
        renderer->SetSprite(GetEnemySKin(type, -1));
}

void SkinResolver::OnSelectedSkinChanged(Skinnable kind, int) { m_cache[static_cast<std::size_t>(kind) & 3u] = nullptr; }
} // namespace Zarnith
