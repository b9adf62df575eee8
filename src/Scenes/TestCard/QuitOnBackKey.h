#pragma once
#include "Platform/Engine/Component.h"

namespace Zarnith
{
// The back key on the test card leaves the program, as it does on a root screen.
class QuitOnBackKey : public Engine::Component
{
protected:
    void Update() override;
};
} // namespace Zarnith
