#pragma once
#include <vector>

#include "Platform/Engine/Math.h"

namespace Engine
{
enum class ShapeKind : int
{
    Circle,      // Radius
    Ring,        // Radius (outer), Width
    Arc,         // Radius (outer), Width, StartAngle, Sweep (degrees, counter-clockwise from +x)
    Polygon,     // Sides and Radius for a regular polygon, or Points for any simple outline
    Star,        // Tips, Radius (outer), InnerRadius
    RoundedRect, // Size, CornerRadius
    Line         // Points (a polyline), Width
};

// One flat shape of a vector sprite, in the sprite's local units. Offset, rotation (degrees,
// counter-clockwise) and scale place the shape inside the sprite.
struct SpriteShape
{
    ShapeKind kind = ShapeKind::Circle;
    Color color = Color::White();
    Vector2 offset;
    float rotation = 0.0f;
    Vector2 scale{1.0f, 1.0f};

    float radius = 0.5f;
    float width = 0.1f;
    float innerRadius = 0.25f;
    float startAngle = 0.0f;
    float sweep = 360.0f;
    int sides = 0;
    int tips = 5;
    std::vector<Vector2> points;
    Vector2 size{1.0f, 1.0f};
    float cornerRadius = 0.0f;
    int segments = 0; // curve subdivisions for a full turn; 0 picks the default
};
} // namespace Engine
