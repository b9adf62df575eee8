#pragma once
#include <string>

#include "Platform/Engine/Math.h"

namespace Engine
{
class Button;
class Canvas;
class UiImage;
class RectTransform;
class Scene;

// Makes UI objects: every one gets a RectTransform, as a layout needs.
class UiFactory
{
public:
    static Canvas& CreateCanvas(Scene& scene, std::string name, int sortingOrder = 0);
    // A rectangle under a parent, centred, of the given size.
    static RectTransform& CreateRect(Scene& scene, std::string name, RectTransform& parent, Vector2 size = {100, 100});
    static UiImage& CreateImage(Scene& scene, std::string name, RectTransform& parent, Vector2 size, const Color& color);
    static Button& CreateButton(Scene& scene, std::string name, RectTransform& parent, Vector2 size, const Color& color);
};
} // namespace Engine
