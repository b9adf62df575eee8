#pragma once
#include "Platform/Engine/Component.h"

namespace Zarnith
{
class TutorialPopup;

// Shows the tutorial once per installation. The flag is stored as the popup starts to show to the
// player (once nothing covers the screen), so leaving before closing it does not bring it back.
class TutorialSystem final : public Engine::Component
{
public:
    void Initialize(TutorialPopup& popup) { m_tutorialPopup = &popup; }

protected:
    void Start() override;
    void Update() override;

private:
    TutorialPopup* m_tutorialPopup = nullptr;
    bool m_seenToStore = false;
};
} // namespace Zarnith
