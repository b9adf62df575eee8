#pragma once
#include "Effects/AnimationSettings.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Injection/MemoryPool.h"

namespace Engine
{
class GameObject;
class ParticleSystem;
class Toggle;
class UiImage;
} // namespace Engine

namespace Zarnith
{
class Skin;
class SkinSelectionController;

// One skin of the skins grid: its picture, a lock while it is locked and the selection mark.
// Its object is named "Skin N" after the skin's id.
class SkinButton final : public Engine::Component
{
public:
    class Pool;

    struct Parts
    {
        Engine::ParticleSystem* burst = nullptr; // played when the skin is chosen
        Engine::Toggle* toggle = nullptr;        // its overlay marks the selected skin
        Engine::UiImage* image = nullptr;
        Engine::GameObject* lockOverlay = nullptr;
    };

    explicit SkinButton(const Parts& parts) : m_parts(parts) {}

    void Initialize(const AnimationSettings& settings) { m_settings = &settings; }
    void Initialize(SkinSelectionController& controller) { m_controller = &controller; }

    const Zarnith::Skin* Skin() const { return m_skin; }
    void SetSkin(const Zarnith::Skin* skin);
    void SetLocked(bool locked);
    bool IsLocked() const;
    void SetActive(bool active, bool skipAnimation);
    bool IsActive() const;

    // Bound to the button.
    void OnClick();

private:
    Parts m_parts;
    const AnimationSettings* m_settings = nullptr;
    SkinSelectionController* m_controller = nullptr;
    const Zarnith::Skin* m_skin = nullptr;
};

// Buttons made from the scene's template; taking one gives it its skin.
class SkinButton::Pool final : public Engine::MemoryPool<SkinButton, const Zarnith::Skin*>
{
public:
    Pool(const AnimationSettings& settings, SkinSelectionController& controller)
        : m_settings(settings), m_controller(controller)
    {
    }

protected:
    void OnCreated(SkinButton& button) override;
    void Reinitialize(const Zarnith::Skin* skin, SkinButton& button) override;
    void OnDespawned(SkinButton& button) override;

private:
    const AnimationSettings& m_settings;
    SkinSelectionController& m_controller;
};
} // namespace Zarnith
