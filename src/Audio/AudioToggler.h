#pragma once
#include "Common/Event.h"
#include "Gameplay/Core/GameplayTypeDependent.h"
#include <memory>

namespace Engine
{
class Sprite;
class UiImage;
} // namespace Engine

namespace Zarnith
{
// The icon of the in-game switch between playlist music and beat effects: it names what a tap
// switches to. Shown only with audio on, in the gameplay type it is set for.
class AudioToggler : public GameplayTypeDependent
{
public:
    void SetImage(Engine::UiImage* image) { m_image = image; }
    void SetIcons(std::shared_ptr<const Engine::Sprite> bgmIcon, std::shared_ptr<const Engine::Sprite> sfxIcon);

    bool IsActive() const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateIcon();

    Engine::UiImage* m_image = nullptr;
    std::shared_ptr<const Engine::Sprite> m_bgmIcon;
    std::shared_ptr<const Engine::Sprite> m_sfxIcon;
    Moltrask::EventToken m_toggledToken;
};
} // namespace Zarnith
