/*
 * Ties a sprite renderer to one kind of skin, with the target and the kind given through setters
 * and the two services through Initialize.
 */
#pragma once
#include "Common/Event.h"
#include "Platform/Engine/Component.h"
#include "Gameplay/Core/Skinnable.h"

namespace Engine
{
class SpriteRenderer;
}

namespace Zarnith
{
class SaveController;
class SkinResolver;

// Shows the player's selected skin of one kind on a sprite renderer, and follows the selection.
class EyeSkinChanger final : public Engine::Component
{
public:
    void Initialize(SkinResolver& skinResolver, SaveController& saveController);

    // This and SetSkinnable only store their argument; neither redraws the sprite.
    void SetRenderer(Engine::SpriteRenderer* renderer) { m_renderer = renderer; }
    void SetSkinnable(Zarnith::Skinnable skinnable) { m_skinnable = skinnable; }
    // Inside the class this getter hides the enum of the same name, so the type has to be written
    // with its namespace.
    Zarnith::Skinnable Skinnable() const { return m_skinnable; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(int skinIndex);
    void OnSelectedSkinChanged(Zarnith::Skinnable skinnable, int id);
    void Subscribe();
    void Unsubscribe();

    Engine::SpriteRenderer* m_renderer = nullptr;
    Zarnith::Skinnable m_skinnable = Zarnith::Skinnable::Eye;
    SkinResolver* m_skinResolver = nullptr;
    SaveController* m_saveController = nullptr;
    bool m_subscribed = false;
};
} // namespace Zarnith
