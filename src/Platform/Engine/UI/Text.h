#pragma once
#include <string>
#include <string_view>

#include "Platform/Engine/Rendering/TextBlock.h"
#include "Platform/Engine/UI/Graphic.h"

namespace Engine
{
enum class VerticalAlignment : int
{
    Top,
    Middle,
    Bottom
};

// A text in a rectangle: its size is in canvas units, so it scales with the canvas; it wraps at
// the rectangle's width when asked and is aligned inside it. Rich-text tags and links work.
class Text : public Graphic
{
public:
    const std::string& GetText() const { return m_block.Text(); }
    void SetText(std::string_view text) { m_block.SetText(text); }
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float canvasUnits) { m_fontSize = canvasUnits; }
    bool Bold() const { return m_block.Bold(); }
    void SetBold(bool bold) { m_block.SetBold(bold); }
    bool RichText() const { return m_block.RichTextEnabled(); }
    void SetRichText(bool enabled) { m_block.SetRichText(enabled); }
    TextAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TextAlignment alignment) { m_alignment = alignment; }
    VerticalAlignment GetVerticalAlignment() const { return m_verticalAlignment; }
    void SetVerticalAlignment(VerticalAlignment alignment) { m_verticalAlignment = alignment; }
    bool Wraps() const { return m_wrap; }
    void SetWrap(bool wrap) { m_wrap = wrap; }

    // The link identifier of the text under a screen position, or null (no link, no font).
    const std::string* LinkAt(Vector2 screenPosition);

    void Draw(GraphicDrawContext& context) override;

private:
    // Brings the block's pixel size, wrap width and colour up to date for the canvas.
    void Prepare(const Canvas& canvas);
    // The map from the text's pixels (top-left origin, y down) to window pixels.
    Affine2D TextToScreen(const Canvas& canvas, Vector2 textSize) const;

    TextBlock m_block;
    float m_fontSize = 48.0f;
    TextAlignment m_alignment = TextAlignment::Center;
    VerticalAlignment m_verticalAlignment = VerticalAlignment::Middle;
    bool m_wrap = true;
};
} // namespace Engine
