#pragma once
#include "Platform/Engine/Component.h"

namespace Engine
{
// A component that also runs on the fixed step grid: FixedUpdate once per fixed step, before the
// step's listeners. Only these (and components yet to start) are visited on a step, so a frame of
// many steps costs what these do, not what every object on screen does.
class FixedStepComponent : public Component
{
protected:
    virtual void FixedUpdate() = 0;

private:
    friend class Application;
};
} // namespace Engine
