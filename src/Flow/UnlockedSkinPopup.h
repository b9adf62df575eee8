#pragma once
#include "Flow/PopupBase.h"

namespace Engine
{
class GameObject;
class Text;
class UiImage;
} // namespace Engine

namespace Zarnith
{
class CommonSfx;
class Skin;

// A skin the player has just unlocked: its picture and what it was earned for.
class UnlockedSkinPopup final : public Moltrask::PopupBase
{
public:
    UnlockedSkinPopup(Engine::UiImage& image, Engine::Text& description) : m_image(image), m_description(description) {}

    const char* Name() const override { return "UnlockedSkinPopup"; }

    void Initialize(CommonSfx* sfx) { m_sfxSet = sfx; }
    // The effect that greets the skin, played afresh at each show.
    void SetBurst(Engine::GameObject& burst) { m_burst = &burst; }

    const Zarnith::Skin* Skin() const { return m_skin; }
    void SetSkin(const Zarnith::Skin& skin);

protected:
    void BeforeShowing() override;
    void AfterHiding() override;

private:
    Engine::UiImage& m_image;
    Engine::Text& m_description;
    const Zarnith::Skin* m_skin = nullptr;
    CommonSfx* m_sfxSet = nullptr;
    Engine::GameObject* m_burst = nullptr;
};
} // namespace Zarnith
