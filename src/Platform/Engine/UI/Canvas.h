#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Rendering/IDrawable.h"
#include "Platform/Engine/Rendering/RenderTypes.h"
#include "Platform/Engine/Transform.h"

namespace Engine
{
class Camera;
class Graphic;
class IDragHandler;
class IPointerPressHandler;
class LayoutGroup;
class RectTransform;
class RetainedLayer;
class ScrollRect;
class Transform;

// The root of a screen-space UI. Its rectangle covers the camera's viewport in canvas units,
// scaled so that the reference resolution fits; it draws over the world, in hierarchy order, and
// routes the pointer to the top-most graphic under it (later siblings are on top).
class Canvas : public Component, public IPointerTarget, public IDrawable
{
public:
    static constexpr Vector2 kReferenceResolution{1080.0f, 1920.0f};
    // Canvases take the pointer before world targets, whose orders stay below this.
    static constexpr int kPointerOrderBase = 1000;
    // Screen pixels the pointer must travel before a press becomes a drag.
    static constexpr float kDragThresholdPixels = 10.0f;

    Canvas();
    ~Canvas() override;

    void SetSortingOrder(int order) { m_sortingOrder = order; }
    // The window pixels the canvas covers (top-left origin): the given rectangle, else the
    // viewport of the given camera, else of the main camera, else the whole window.
    void SetViewport(const Rect& pixels) { m_viewport = pixels; m_hasViewport = true; }
    void SetCamera(const Camera* camera) { m_camera = camera; }
    Rect ViewportPixels() const;
    float ScaleFactor() const { return m_scaleFactor; }
    // A screen that covers its viewport and changes seldom: drawn over an opaque backdrop into a
    // kept picture, which is drawn again only when something in the canvas changed. The backdrop
    // hides what is under the canvas, so its camera need not clear the viewport.
    void SetRetained(const Color& backdrop);
    // A dialog over a screen: what lies under the canvas, and the canvas's own graphics up to and
    // including this one (the dialog's dim), are kept as one picture while they stand still (a
    // paused field); the rest of the dialog is drawn over it each frame.
    void SetKeepsWhatLiesUnder(const Graphic& through);
    // The kept picture, when the canvas is retained or keeps what lies under it.
    const RetainedLayer* Layer() const { return m_layer.get(); }
    RectTransform& Root() const;

    // Fits the root rectangle to the viewport; runs every frame before layout and drawing.
    void Refresh();
    // Lays out every layout group (outermost first), then clamps every scroll view.
    void RebuildLayout();

    Vector2 CanvasToScreen(Vector2 canvasPoint) const;
    Affine2D CanvasToScreenMatrix() const;
    Vector2 ScreenToCanvas(Vector2 screenPoint) const;
    // Window pixels (top-left origin) covered by a rectangle of this canvas.
    Rect ScreenRect(const RectTransform& rect) const;
    // The clip for a local rectangle of a UI object, inside an outer clip.
    ClipRect ClipWithin(ClipRect outer, const RectTransform& rect, const Rect& local) const;

    // The top-most graphic that accepts the pointer at a screen position, or none.
    Graphic* RaycastAt(Vector2 screenPosition) const;

    // IPointerTarget
    bool HitTest(Vector2 screenPosition) const override { return RaycastAt(screenPosition) != nullptr; }
    int PointerOrder() const override { return kPointerOrderBase + m_sortingOrder; }
    void OnPointerDown(const PointerEventData& data) override;
    // Controls decide for themselves which buttons activate them.
    bool AcceptsButton(PointerButton) const override { return true; }

    // IDrawable
    int SortingLayer() const override { return 0; }
    int SortingOrder() const override { return m_sortingOrder; }
    bool IsScreenSpace() const override { return true; }
    void Draw(DrawContext& context) override;

    // A handler going away must not be called again.
    void Forget(const Component& handler);
    // The canvas a UI object belongs to: the nearest one at or above it.
    static Canvas* Of(const Transform& transform);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void TrackPress();
    void EndPress(bool clicked);
    void DeliverWheel();
    template <class T>
    static T* HandlerAbove(Graphic* graphic);
    // Graphics up to the one the picture under the canvas ends with go into that picture, if any.
    void DrawGraphics(DrawContext& context, RenderList* under = nullptr);
    Rect WorldToScreenRect(const Rect& world) const;
    ClipRect ScreenClip(const Rect& world, ClipRect outer) const;

    int m_sortingOrder = 0;
    Rect m_viewport;
    bool m_hasViewport = false;
    const Camera* m_camera = nullptr;
    float m_scaleFactor = 1.0f;
    // What RebuildLayout found by walking the canvas, kept while the objects' structure stays.
    std::vector<LayoutGroup*> m_layoutGroups;
    std::vector<ScrollRect*> m_scrollRects;
    std::uint64_t m_layoutVersion = 0;
    std::unique_ptr<RetainedLayer> m_layer;
    Color32 m_backdrop;
    const GameObject* m_keptThrough = nullptr; // compared, never followed

    bool m_pressActive = false;
    bool m_dragging = false;
    IPointerPressHandler* m_pressHandler = nullptr;
    IDragHandler* m_dragHandler = nullptr;
    Vector2 m_pressPosition;
    Vector2 m_lastPointer;
};
} // namespace Engine
