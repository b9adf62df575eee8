#pragma once
#include "Flow/MenuPopup.h"

namespace Engine
{
class GameObject;
class Text;
class UiImage;
} // namespace Engine

namespace Zarnith
{
class CommonSfx;
class SaveController;
class Skin;

// A locked skin: its picture, how to unlock it and, for a lifetime total, how far the player is.
class SkinPopup final : public MenuPopup
{
public:
    struct Parts
    {
        Engine::UiImage* image = nullptr;
        Engine::Text* descriptionLabel = nullptr;
        Engine::Text* progressLabel = nullptr;
        Engine::GameObject* progressRow = nullptr;
    };

    const char* Name() const override { return "SkinPopup"; }

    void Initialize(SaveController& saveController, CommonSfx* sfx)
    {
        m_saveController = &saveController;
        MenuPopup::Initialize(sfx);
    }
    void SetParts(const Parts& parts) { m_parts = parts; }

    using MenuPopup::Show;
    // Nothing while visible.
    void Show(const Zarnith::Skin& skin);
    const Zarnith::Skin* Skin() const { return m_skin; }

protected:
    void BeforeShowing() override;

private:
    Parts m_parts;
    SaveController* m_saveController = nullptr;
    const Zarnith::Skin* m_skin = nullptr;
};
} // namespace Zarnith
