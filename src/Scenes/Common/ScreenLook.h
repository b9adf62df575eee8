#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Math.h"

namespace Engine
{
class Button;
class RectTransform;
class Scene;
class Sprite;
class Text;
class UiImage;
} // namespace Engine

namespace Zarnith
{
// The look every screen and dialog shares with the play field: the dark field, flat rounded
// shapes, one bright accent per kind, and touch targets of at least kMinTouch canvas units at
// the 1080x1920 reference.
class ScreenLook
{
public:
    static constexpr Engine::Color kBackground = Engine::Color::FromHex(0x0B0E17);
    static constexpr Engine::Color kPanel = Engine::Color::FromHex(0x151B2B);
    static constexpr Engine::Color kPanelEdge = Engine::Color::FromHex(0x2A3556);
    static constexpr Engine::Color kText = Engine::Color::FromHex(0xE8ECF4);
    static constexpr Engine::Color kDimText = Engine::Color::FromHex(0x8A93A8);
    static constexpr Engine::Color kButton = Engine::Color::FromHex(0x222A3D);
    static constexpr Engine::Color kAccent = Engine::Color::FromHex(0x2F7DF6);
    static constexpr Engine::Color kGold = Engine::Color::FromHex(0xF5B83D);
    static constexpr Engine::Color kDim = Engine::Color::FromHex(0x05070C);
    static constexpr float kMinTouch = 120.0f;
    static constexpr float kCornerRadius = 36.0f;

    // Pins a rectangle's centre at (x, y) from the bottom-left of its parent.
    static Engine::RectTransform& PlaceAt(Engine::RectTransform& rect, float x, float y, float width, float height);
    // A centred text filling its parent, not in the pointer's way.
    static Engine::Text& AddText(Engine::Scene& scene, Engine::RectTransform& parent, std::string name,
                                 std::string_view content, float size, const Engine::Color& color);
    // A rounded flat rectangle of the given size (its corners stay round at that size).
    static Engine::UiImage& AddRoundedImage(Engine::Scene& scene, Engine::RectTransform& parent, std::string name,
                                            Engine::Vector2 size, const Engine::Color& color);
    // A rounded button with a centred label; the object carries the name scenarios press it by.
    static Engine::Button& AddButton(Engine::Scene& scene, Engine::RectTransform& parent, std::string name,
                                     std::string_view label, Engine::Vector2 size, const Engine::Color& color);
    static std::shared_ptr<const Engine::Sprite> RoundedSprite(Engine::Vector2 size, float radius);
    // The eye of the play field, open on its diagonal, with a gold and a red guest: the game's mark.
    static std::shared_ptr<const Engine::Sprite> EyeMark();
    // A white disc of radius 1, or a ring of that width when width > 0: images tint it.
    static std::shared_ptr<const Engine::Sprite> Disc(float width = 0.0f);
};
} // namespace Zarnith
