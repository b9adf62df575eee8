#pragma once
#include "Flow/PopupBase.h"

namespace Zarnith
{
class CommonSfx;

// A dialog of the menus: it sounds the common opening and closing effects as it shows and hides.
class MenuPopup : public Moltrask::PopupBase
{
public:
    // Without effects (no sound installed) the dialog is silent.
    void Initialize(CommonSfx* sfx) { m_sfx = sfx; }

protected:
    void BeforeShowing() override;
    void BeforeHiding() override;

private:
    CommonSfx* m_sfx = nullptr;
};
} // namespace Zarnith
