#pragma once
#include "Platform/Engine/Component.h"

namespace Engine
{
// Clips everything below its object to its rectangle, for drawing and for the pointer.
class RectMask : public Component
{
};
} // namespace Engine
