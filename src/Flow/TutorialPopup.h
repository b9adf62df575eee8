#pragma once
#include "Flow/PopupBase.h"

namespace Zarnith
{
class CommonSfx;

// How to play, shown to a new player.
class TutorialPopup final : public Moltrask::PopupBase
{
public:
    const char* Name() const override { return "TutorialPopup"; }

    void Initialize(CommonSfx* sfx) { m_sfx = sfx; }

protected:
    void BeforeShowing() override;
    void BeforeHiding() override;

private:
    CommonSfx* m_sfx = nullptr;
};
} // namespace Zarnith
