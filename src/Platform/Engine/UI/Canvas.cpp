/*
 * Runs a screen-space UI canvas: it fits the root rectangle to a viewport, lays out the content,
 * draws it and turns pointer input into press, drag and wheel calls. LateUpdate sets the scale
 * factor and then the layout, while drawing, hit testing and coordinate conversion combine that
 * stored scale with the current viewport. Layout, drawing and hit testing share one hierarchy
 * walk, so the graphic drawn last is the first the pointer meets. A press begins in OnPointerDown,
 * is followed frame by frame in TrackPress, and is closed by EndPress.
 */
#include "Platform/Engine/UI/Canvas.h"

#include <algorithm>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Rendering/RetainedLayer.h"
#include "Platform/Engine/UI/CanvasWalk.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/LayoutGroup.h"
#include "Platform/Engine/UI/PointerHandlers.h"
#include "Platform/Engine/UI/ScrollRect.h"

namespace Engine
{
RectTransform& Canvas::Root() const { return static_cast<RectTransform&>(GetTransform()); }

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::SetRetained(const Color& backdrop)
{
    m_backdrop = Color32::From(backdrop.WithAlpha(1.0f));
    if (!m_layer)
        m_layer = std::make_unique<RetainedLayer>();
}

void Canvas::SetKeepsWhatLiesUnder(const Graphic& through)
{
    // Draw tests this pointer before the retained path, so this mode wins when both have been set.
    m_keptThrough = &through.GetGameObject();
    if (!m_layer)
        m_layer = std::make_unique<RetainedLayer>();
}

void Canvas::Awake()
{
    // Root() casts without a check, so the type is proved once here.
    if (!dynamic_cast<RectTransform*>(&GetTransform()))
        throw std::logic_error("Canvas on " + GetGameObject().Name() + " needs a RectTransform");
    Refresh();
}

void Canvas::OnEnable()
{
    Input::State().AddTarget(*this);
    Application::Current().GetService<Renderer>().AddDrawable(*this);
}

void Canvas::OnDisable()
{
    Input::State().RemoveTarget(*this);
    Renderer& renderer = Application::Current().GetService<Renderer>();
    renderer.RemoveDrawable(*this);
    // Only the layer's resources go back to the renderer. The layer object stays, so an enabled
    // canvas resumes in the same mode.
    if (m_layer)
        m_layer->Release(renderer);
    // An open press is released without a click and a running drag is ended, so no handler stays
    // pressed while the canvas is off.
    EndPress(false);
}

Rect Canvas::ViewportPixels() const
{
    if (m_hasViewport)
        return m_viewport;
    if (const Camera* camera = m_camera ? m_camera : Camera::Main())
        return camera->PixelRect();
    const Application& app = Application::Current();
    return {0.0f, 0.0f, static_cast<float>(app.ScreenWidth()), static_cast<float>(app.ScreenHeight())};
}

void Canvas::Refresh()
{
    const Rect viewport = ViewportPixels();
    if (viewport.width <= 0.0f || viewport.height <= 0.0f)
        return; // a minimised window keeps the last layout
    // The smaller ratio lets the whole reference area fit. A 540 x 1200 viewport gives min(0.5,
    // 0.625) = 0.5, so the canvas becomes 1080 x 2400 units and the spare room goes to the height.
    m_scaleFactor = std::min(viewport.width / kReferenceResolution.x, viewport.height / kReferenceResolution.y);
    const Vector2 size = Vector2{viewport.width, viewport.height} / m_scaleFactor;
    RectTransform& root = Root();
    if (root.SizeDelta() != size || root.Pivot() != Vector2{0.5f, 0.5f})
    {
        root.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
        // Canvas space starts at the viewport's bottom-left corner.
        root.SetLocalPosition({size.x * 0.5f, size.y * 0.5f, root.LocalPosition().z});
    }
}

void Canvas::RebuildLayout()
{
    // Every frame walks the canvas for the few groups and scroll views on it; the walk finds the
    // same ones until the structure changes (laying out and clamping only move rectangles).
    if (m_layoutVersion != GameObject::StructureVersion())
    {
        m_layoutGroups.clear();
        m_scrollRects.clear();
        auto find = [this](GameObject& object, RectTransform&, const CanvasWalkState&)
        {
            if (auto* group = object.GetComponent<LayoutGroup>())
                m_layoutGroups.push_back(group);
            if (auto* scroll = object.GetComponent<ScrollRect>())
                m_scrollRects.push_back(scroll);
        };
        WalkCanvas(Root(), {}, find);
        m_layoutVersion = GameObject::StructureVersion();
    }
    // The lists also hold disabled components, so the enabled state is tested on each pass.
    // Clamping comes second because it must work on rectangles the groups have already placed.
    for (LayoutGroup* group : m_layoutGroups)
        if (group->IsActiveAndEnabled())
            group->Layout();
    for (ScrollRect* scroll : m_scrollRects)
        if (scroll->IsActiveAndEnabled())
            scroll->ClampContent();
}

Vector2 Canvas::CanvasToScreen(Vector2 canvasPoint) const
{
    const Rect viewport = ViewportPixels();
    // Canvas y grows upwards and screen y downwards, hence the subtraction from the bottom edge.
    // With a 540 x 1200 viewport at the origin and scale 0.5, canvas (100, 200) lands on pixel
    // (50, 1100).
    return {viewport.x + canvasPoint.x * m_scaleFactor, viewport.YMax() - canvasPoint.y * m_scaleFactor};
}

Affine2D Canvas::CanvasToScreenMatrix() const
{
    const Rect viewport = ViewportPixels();
    return {m_scaleFactor, 0.0f, 0.0f, -m_scaleFactor, viewport.x, viewport.YMax()};
}

ClipRect Canvas::ScreenClip(const Rect& world, ClipRect outer) const
{
    Rect screen = WorldToScreenRect(world);
    if (!outer.IsNone())
        screen = screen.Intersect({static_cast<float>(outer.x), static_cast<float>(outer.y),
                                   static_cast<float>(outer.width), static_cast<float>(outer.height)});
    return ClipRect::FromRect(screen);
}

ClipRect Canvas::ClipWithin(ClipRect outer, const RectTransform& rect, const Rect& local) const
{
    return ScreenClip(rect.WorldRectOf(local), outer);
}

void Canvas::Draw(DrawContext& context)
{
    if (m_keptThrough)
    {
        // If BeginOver gives no list, DrawGraphics receives null and draws everything straight
        // into the frame.
        DrawGraphics(context, m_layer->BeginOver(context.renderer, context.list));
        return;
    }
    // Without a content list from Begin, control falls through to the direct path below.
    if (m_layer)
        if (RenderList* content = m_layer->Begin(context.renderer, m_backdrop))
        {
            DrawContext layerContext{*content, context.renderer, context.camera, context.screenWidth,
                                     context.screenHeight};
            DrawGraphics(layerContext);
            m_layer->End(context.list, ViewportPixels());
            return;
        }
    if (m_layer) // drawn straight into the frame, it still covers its viewport
        context.list.AddRect(ViewportPixels(), m_backdrop);
    DrawGraphics(context);
}

void Canvas::DrawGraphics(DrawContext& context, RenderList* under)
{
    // The picture under the canvas took the frame's clip with what the frame held.
    const ClipRect outer = under ? under->Clip() : context.list.Clip();
    DrawContext underContext{under ? *under : context.list, context.renderer, context.camera, context.screenWidth,
                             context.screenHeight};
    // Closes the picture under the canvas and sends later graphics to the frame's own list.
    // Clearing the pointer makes a second call do nothing.
    const auto endUnder = [&] {
        if (!under)
            return;
        under->SetClip(outer);
        m_layer->End(context.list, {0.0f, 0.0f, static_cast<float>(context.screenWidth),
                                    static_cast<float>(context.screenHeight)});
        under = nullptr;
    };
    auto draw = [&](GameObject& object, RectTransform&, const CanvasWalkState& state)
    {
        // Chosen anew for each object, because endUnder can switch the target in the middle of the
        // walk.
        DrawContext& target = under ? underContext : context;
        Graphic* graphic = object.GetComponent<Graphic>();
        if (graphic && graphic->IsActiveAndEnabled() && state.alpha > 0.0f)
        {
            // Set for each graphic, since the one before may have had a different mask. Unmasked
            // graphics go back to the clip that was in force on entry.
            target.list.SetClip(state.clipped ? ScreenClip(state.clip, outer) : outer);
            GraphicDrawContext graphicContext{target, *this, state.alpha};
            graphic->Draw(graphicContext);
        }
        // Tested after drawing, so the marked graphic itself belongs to the kept picture while its
        // children are drawn over it. The test also runs for a disabled or fully transparent
        // graphic.
        if (&object == m_keptThrough)
            endUnder();
    };
    WalkCanvas(Root(), {}, draw);
    // Closes the picture when the walk never reached the marked object, for example because it is
    // inactive.
    endUnder();
    context.list.SetClip(outer);
}

Vector2 Canvas::ScreenToCanvas(Vector2 screenPoint) const
{
    const Rect viewport = ViewportPixels();
    // The inverse of CanvasToScreen: pixel (50, 1100) in the example there gives canvas (100, 200)
    // again.
    return {(screenPoint.x - viewport.x) / m_scaleFactor, (viewport.YMax() - screenPoint.y) / m_scaleFactor};
}

Rect Canvas::ScreenRect(const RectTransform& rect) const { return WorldToScreenRect(rect.WorldRect()); }

Rect Canvas::WorldToScreenRect(const Rect& world) const
{
    // The upper edge in canvas space is the smaller y on screen, so the corner is taken at YMax.
    const Vector2 topLeft = CanvasToScreen({world.x, world.YMax()});
    return {topLeft.x, topLeft.y, world.width * m_scaleFactor, world.height * m_scaleFactor};
}

Graphic* Canvas::RaycastAt(Vector2 screenPosition) const
{
    if (!IsActiveAndEnabled())
        return nullptr;
    const Vector2 world = ScreenToCanvas(screenPosition);
    Graphic* hit = nullptr;
    auto test = [&](GameObject& object, RectTransform& rect, const CanvasWalkState& state)
    {
        if (!state.passesPointer || !state.Shows(world))
            return;
        // Later objects are drawn over earlier ones, so the last hit is the top-most.
        if (auto* graphic = object.GetComponent<Graphic>();
            graphic && graphic->IsActiveAndEnabled() && graphic->RaycastTarget() && rect.ContainsWorldPoint(world))
            hit = graphic;
    };
    WalkCanvas(Root(), {}, test);
    return hit;
}

template <class T>
T* Canvas::HandlerAbove(Graphic* graphic)
{
    // The nearest enabled handler wins, searching from the graphic upwards. The canvas's own
    // object is still searched before the loop stops, so a press in a nested canvas does not reach
    // handlers of the outer one.
    for (Transform* t = graphic ? &graphic->GetTransform() : nullptr; t; t = t->Parent())
    {
        for (const auto& component : t->GetGameObject().Components())
            if (auto* handler = dynamic_cast<T*>(component.get()); handler && component->IsActiveAndEnabled())
                return handler;
        if (t->GetGameObject().GetComponent<Canvas>())
            break;
    }
    return nullptr;
}

void Canvas::OnPointerDown(const PointerEventData& data)
{
    EndPress(false); // a second finger takes over
    Graphic* graphic = RaycastAt(data.position);
    if (!graphic)
        return;
    m_pressActive = true;
    m_dragging = false;
    m_pressPosition = m_lastPointer = data.position;
    // The two are looked up separately, so a pressable control inside a draggable area can have
    // both. TrackPress later decides which of them keeps the pointer.
    m_pressHandler = HandlerAbove<IPointerPressHandler>(graphic);
    m_dragHandler = HandlerAbove<IDragHandler>(graphic);
    if (m_pressHandler)
        m_pressHandler->OnPointerPress();
}

void Canvas::Update()
{
    if (m_pressActive)
        TrackPress();
    DeliverWheel();
}

void Canvas::LateUpdate()
{
    Refresh();
    RebuildLayout();
}

void Canvas::TrackPress()
{
    const InputState& input = Input::State();
    const Vector2 position = input.PointerPosition();
    // Exactly 10 pixels is still a press. With no drag handler the pointer may wander freely and
    // the press stays open.
    if (!m_dragging && m_dragHandler && Vector2::Distance(position, m_pressPosition) > kDragThresholdPixels)
    {
        m_dragging = true;
        if (IPointerPressHandler* press = std::exchange(m_pressHandler, nullptr))
            press->OnPointerRelease(false);
        // Tested again because the release call above may have led to Forget, which clears the
        // drag handler.
        if (m_dragHandler)
            m_dragHandler->OnBeginDrag();
    }
    // Movement counts from the previous frame, not from the press. Pointer x going 100, 108, 115
    // starts the drag at 115 and delivers 7 pixels, or 14 units at scale 0.5. The y sign is
    // flipped to canvas direction.
    if (m_dragging && m_dragHandler && position != m_lastPointer)
    {
        const Vector2 delta = position - m_lastPointer;
        m_dragHandler->OnDrag({delta.x / m_scaleFactor, -delta.y / m_scaleFactor});
    }
    m_lastPointer = position;
    // The button no longer being held also ends the press, so a missed release event cannot leave
    // it open.
    if (input.GetPointerUp() || !input.GetPointer())
    {
        bool clicked = false;
        // It is a click only if the top-most graphic at the release point leads to the handler
        // that was pressed.
        if (!m_dragging && m_pressHandler)
            clicked = HandlerAbove<IPointerPressHandler>(RaycastAt(position)) == m_pressHandler;
        EndPress(clicked);
    }
}

void Canvas::EndPress(bool clicked)
{
    // All press state is cleared before any handler is called, so a handler that disables the
    // canvas re-enters here and finds nothing left to end.
    IPointerPressHandler* press = std::exchange(m_pressHandler, nullptr);
    IDragHandler* drag = std::exchange(m_dragHandler, nullptr);
    const bool dragging = std::exchange(m_dragging, false);
    m_pressActive = false;
    if (press)
        press->OnPointerRelease(clicked);
    if (drag && dragging)
        drag->OnEndDrag();
}

void Canvas::DeliverWheel()
{
    const InputState& input = Input::State();
    // Only the canvas that is the pointer target at this position takes the wheel, so stacked
    // canvases do not scroll together.
    if (input.WheelDelta() == 0.0f || input.TargetAt(input.PointerPosition()) != this)
        return;
    if (IScrollHandler* scroll = HandlerAbove<IScrollHandler>(RaycastAt(input.PointerPosition())))
        scroll->OnScroll(input.WheelDelta());
}

void Canvas::Forget(const Component& handler)
{
    // The interface pointer is cast to Component so that both sides compare as the same base. A
    // null handler casts to null and never matches.
    if (dynamic_cast<const Component*>(m_pressHandler) == &handler)
        m_pressHandler = nullptr;
    if (dynamic_cast<const Component*>(m_dragHandler) == &handler)
    {
        // The drag is dropped without OnEndDrag, since its handler is the one going away.
        m_dragHandler = nullptr;
        m_dragging = false;
    }
}

Canvas* Canvas::Of(const Transform& transform)
{
    for (const Transform* t = &transform; t; t = t->Parent())
        if (auto* canvas = t->GetGameObject().GetComponent<Canvas>())
            return canvas;
    return nullptr;
}
} // namespace Engine
