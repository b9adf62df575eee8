#include "Platform/Engine/UI/Graphic.h"

#include <stdexcept>

#include "Platform/Engine/GameObject.h"

namespace Engine
{
void Graphic::Awake()
{
    if (!dynamic_cast<RectTransform*>(&GetTransform()))
        throw std::logic_error("Graphic on " + GetGameObject().Name() + " needs a RectTransform");
}
} // namespace Engine
