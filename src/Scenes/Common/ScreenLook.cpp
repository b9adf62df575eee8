/*
 * Builds the flat shapes, texts and buttons that screens and dialogs are assembled from. Sprites
 * come from small JSON shape descriptions parsed on the spot, drawn in white where an image is
 * meant to tint them. The add helpers create an object under the given parent, give it its look
 * and return it, leaving its position to the caller, who can use PlaceAt.
 */
#include "Scenes/Common/ScreenLook.h"

#include <algorithm>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/Rendering/SpriteJson.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"

namespace Zarnith
{
namespace
{
constexpr const char* kEyeMarkSprite = R"({
    "Shapes": [
        {"Shape": "Ring", "Radius": 3.4, "Width": 0.05, "Color": "#1E2740"},
        {"Shape": "Circle", "Radius": 1.45, "Color": "#E8ECF4"},
        {"Shape": "Circle", "Radius": 0.62, "Color": "#0B0E17"},
        {"Shape": "Arc", "Radius": 1.9, "Width": 0.16, "StartAngle": 25, "Sweep": 40, "Color": "#2F7DF6"},
        {"Shape": "Arc", "Radius": 1.9, "Width": 0.16, "StartAngle": 205, "Sweep": 40, "Color": "#2F7DF6"},
        {"Shape": "Circle", "Radius": 0.32, "Offset": [2.5, 2.5], "Color": "#F5B83D"},
        {"Shape": "Circle", "Radius": 0.32, "Offset": [-2.5, 2.5], "Color": "#E5484D"}
    ]})";
} // namespace

std::shared_ptr<const Engine::Sprite> ScreenLook::EyeMark()
{
    // Parsed on the first call only; later calls share the same sprite, which is const so that no
    // caller can alter it for the others.
    static const auto s_mark = std::make_shared<const Engine::Sprite>(Engine::SpriteJson::Parse(kEyeMarkSprite));
    return s_mark;
}

std::shared_ptr<const Engine::Sprite> ScreenLook::Disc(float width)
{
    // The ring's text goes through Format, so its literal braces are doubled and {0} takes the
    // width; the disc's text is used as it stands, with single braces. Each call parses a new
    // sprite, so a caller needing many should keep one.
    return std::make_shared<Engine::Sprite>(Engine::SpriteJson::Parse(
        width > 0.0f
            ? Engine::Debug::Format(R"({{"Shapes": [{{"Shape": "Ring", "Radius": 1, "Width": {0}, "Color": "#FFFFFF"}}]}})", width)
            : std::string(R"({"Shapes": [{"Shape": "Circle", "Radius": 1, "Color": "#FFFFFF"}]})")));
}

Engine::RectTransform& ScreenLook::PlaceAt(Engine::RectTransform& rect, float x, float y, float width, float height)
{
    // Both anchors sit at the parent's bottom-left corner and the pivot at the rectangle's middle,
    // so (x, y) is where the centre lands.
    rect.Place({0, 0}, {0, 0}, {0.5f, 0.5f}, {x, y}, {width, height});
    return rect;
}

Engine::Text& ScreenLook::AddText(Engine::Scene& scene, Engine::RectTransform& parent, std::string name,
                                  std::string_view content, float size, const Engine::Color& color)
{
    Engine::RectTransform& rect = Engine::UiFactory::CreateRect(scene, std::move(name), parent);
    rect.Stretch();
    Engine::Text& text = rect.GetGameObject().AddComponent<Engine::Text>();
    text.SetText(content);
    text.SetFontSize(size);
    text.SetColor(color);
    text.SetAlignment(Engine::TextAlignment::Center);
    // Without this the text, which covers its whole parent, would take the presses meant for a
    // button under it.
    text.SetRaycastTarget(false);
    return text;
}

std::shared_ptr<const Engine::Sprite> ScreenLook::RoundedSprite(Engine::Vector2 size, float radius)
{
    // A corner can't be larger than half the shorter side: a 64x64 image asking for 36 gets 32,
    // which makes it a circle.
    const float corner = std::min(radius, std::min(size.x, size.y) * 0.5f);
    return std::make_shared<Engine::Sprite>(Engine::SpriteJson::Parse(Engine::Debug::Format(
        R"({{"Shapes": [{{"Shape": "RoundedRect", "Size": [{0}, {1}], "CornerRadius": {2}, "Color": "#FFFFFF"}}]}})",
        size.x, size.y, corner)));
}

Engine::UiImage& ScreenLook::AddRoundedImage(Engine::Scene& scene, Engine::RectTransform& parent, std::string name,
                                             Engine::Vector2 size, const Engine::Color& color)
{
    Engine::UiImage& image = Engine::UiFactory::CreateImage(scene, std::move(name), parent, size, color);
    image.SetSprite(RoundedSprite(size, kCornerRadius));
    return image;
}

Engine::Button& ScreenLook::AddButton(Engine::Scene& scene, Engine::RectTransform& parent, std::string name,
                                      std::string_view label, Engine::Vector2 size, const Engine::Color& color)
{
    // Raised before anything is built, so the button, its sprite and its label agree on the size:
    // 100x80 becomes 120x120. A caller that places the button afterwards with a smaller size
    // undoes this.
    size = {std::max(size.x, kMinTouch), std::max(size.y, kMinTouch)};
    Engine::Button& button = Engine::UiFactory::CreateButton(scene, std::move(name), parent, size, color);
    auto& image = *button.GetGameObject().GetComponent<Engine::UiImage>();
    image.SetSprite(RoundedSprite(size, std::min(kCornerRadius, size.y * 0.5f)));
    // The label grows with the height up to a cap: a height of 150 gives 63, while 200 would give
    // 84 and is held at 64.
    AddText(scene, button.GetGameObject().GetTransformAs<Engine::RectTransform>(), "Label", label,
            std::min(size.y * 0.42f, 64.0f), kText);
    return button;
}
} // namespace Zarnith
