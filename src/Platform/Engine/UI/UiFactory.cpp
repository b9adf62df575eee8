/*
 * Builds UI objects in layers: an image is a rectangle with a UiImage added, and a button is an
 * image with a Button added to the same object. The scene creates the object, and the callers get
 * references to its components.
 */
#include "Platform/Engine/UI/UiFactory.h"

#include <memory>

#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Engine
{
namespace
{
// The RectTransform is supplied while the object is being created, which is what lets CreateRect
// fetch its transform as one.
GameObject& CreateRectObject(Scene& scene, std::string name, Transform* parent)
{
    return scene.CreateObjectWith(std::move(name), parent,
                                  [](GameObject& owner) { return std::make_unique<RectTransform>(owner); });
}
} // namespace

Canvas& UiFactory::CreateCanvas(Scene& scene, std::string name, int sortingOrder)
{
    GameObject& object = CreateRectObject(scene, std::move(name), nullptr);
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

RectTransform& UiFactory::CreateRect(Scene& scene, std::string name, RectTransform& parent, Vector2 size)
{
    auto& rect = CreateRectObject(scene, std::move(name), &parent).GetTransformAs<RectTransform>();
    // Only the size is set; the default anchors and pivot of one half keep the rectangle centred
    // in its parent.
    rect.SetSizeDelta(size);
    return rect;
}

UiImage& UiFactory::CreateImage(Scene& scene, std::string name, RectTransform& parent, Vector2 size, const Color& color)
{
    UiImage& image = CreateRect(scene, std::move(name), parent, size).GetGameObject().AddComponent<UiImage>();
    image.SetColor(color);
    return image;
}

Button& UiFactory::CreateButton(Scene& scene, std::string name, RectTransform& parent, Vector2 size, const Color& color)
{
    UiImage& image = CreateImage(scene, std::move(name), parent, size, color);
    return image.GetGameObject().AddComponent<Button>();
}
} // namespace Engine
