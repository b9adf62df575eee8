#pragma once
#include "Platform/Engine/Math.h"

namespace Engine
{
// What a canvas delivers to the components above the graphic that took a press. Each handler is
// the nearest one of its kind on the way from that graphic up to the canvas; a handler that
// cannot act now (a disabled button) still swallows the press.

class IPointerPressHandler
{
public:
    virtual ~IPointerPressHandler() = default;
    virtual void OnPointerPress() = 0;
    // The press ended: released over the handler (a click) or elsewhere, or taken over by a drag.
    virtual void OnPointerRelease(bool clicked) = 0;
};

class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag() = 0;
    // The pointer's movement since the last call, in canvas units (y up).
    virtual void OnDrag(Vector2 delta) = 0;
    virtual void OnEndDrag() = 0;
};

class IScrollHandler
{
public:
    virtual ~IScrollHandler() = default;
    // Mouse wheel notches; positive is away from the user.
    virtual void OnScroll(float notches) = 0;
};
} // namespace Engine
