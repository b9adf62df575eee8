#pragma once
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "Platform/Engine/JsonLimits.h"
#include "Platform/Engine/Rendering/Sprite.h"

namespace Engine
{
// A sprite description that cannot be used; the message names the offending key.
class SpriteFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads vector sprites from JSON. The format:
//
//   { "Name": "eye",                      optional
//     "Shapes": [ { "Shape": "Ring", "Radius": 1.2, "Width": 0.2, "Color": [1, 0.8, 0, 1] }, ... ] }
//
// Every shape has "Shape" (Circle, Ring, Arc, Polygon, Star, RoundedRect, Line) and may have
// "Color" ([r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA"), "Offset" ([x, y]),
// "Rotation" (degrees, counter-clockwise), "Scale" (a number or [x, y]) and "Segments" (curve
// subdivisions per full turn, 3..1024). By kind:
//   Circle       Radius
//   Ring         Radius (outer), Width
//   Arc          Radius (outer), Width, StartAngle, Sweep (degrees from +x, counter-clockwise)
//   Polygon      Sides + Radius (regular, a vertex up), or Points [[x, y], ...] (any simple outline,
//                at most 256 points)
//   Star         Tips (default 5), Radius, InnerRadius
//   RoundedRect  Size [w, h], CornerRadius
//   Line         Points [[x, y], ...] (a polyline, at most 4096 points), Width
// Units are the sprite's own (world units when drawn at scale 1). A key that the kind does not
// take, a value of the wrong type or out of range, or a shape that cannot be drawn is an error.
class SpriteJson
{
public:
    static constexpr JsonLimits kLimits{1u << 20, 32};
    static Sprite Parse(std::string_view text);
    static Sprite FromJson(const nlohmann::ordered_json& description);
};
} // namespace Engine
