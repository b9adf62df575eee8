#pragma once
#include "Platform/Engine/Rendering/RenderList.h"

namespace Engine
{
class Camera;
class Renderer;

struct DrawContext
{
    RenderList& list;
    Renderer& renderer; // textures and the font
    const Camera* camera; // the camera drawing world objects; null for screen-space drawables
    int screenWidth;
    int screenHeight;
};

// Anything the renderer draws: sprite renderers, labels, UI canvases, particle systems. Lower
// layers, then lower orders, are drawn first; equal keys keep the order of registration.
class IDrawable
{
public:
    virtual ~IDrawable() = default;
    virtual int SortingLayer() const = 0;
    virtual int SortingOrder() const = 0;
    // Screen-space drawables are drawn once, over every camera's picture, in window pixels.
    virtual bool IsScreenSpace() const { return false; }
    virtual void Draw(DrawContext& context) = 0;
};
} // namespace Engine
