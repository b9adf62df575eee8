/*
 * Reads a sprite description from JSON and refuses anything it does not fully understand. Parse
 * checks the text against limits and parses it, FromJson checks the top-level keys, and a
 * ShapeReader turns each array element into a SpriteShape. The reader first finds the kind, then
 * rejects keys foreign to it, reads the values, and finally tessellates the shape as a trial. The
 * first problem ends the whole read with a SpriteFormatError that says where it is.
 */
#include "Platform/Engine/Rendering/SpriteJson.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Rendering/ShapeTessellator.h"

namespace Engine
{
namespace
{
using Json = nlohmann::ordered_json;

// Ties a kind's name in the JSON to its enum value and to the keys it accepts besides kCommonKeys.
struct KindInfo
{
    const char* name;
    ShapeKind kind;
    std::initializer_list<const char*> keys;
};

const std::array<KindInfo, 7> kKinds{{
    {"Circle", ShapeKind::Circle, {"Radius"}},
    {"Ring", ShapeKind::Ring, {"Radius", "Width"}},
    {"Arc", ShapeKind::Arc, {"Radius", "Width", "StartAngle", "Sweep"}},
    {"Polygon", ShapeKind::Polygon, {"Sides", "Radius", "Points"}},
    {"Star", ShapeKind::Star, {"Tips", "Radius", "InnerRadius"}},
    {"RoundedRect", ShapeKind::RoundedRect, {"Size", "CornerRadius"}},
    {"Line", ShapeKind::Line, {"Points", "Width"}},
}};
constexpr std::size_t kMaxOutlinePoints = 256;
constexpr std::size_t kMaxLinePoints = 4096;
constexpr std::array<const char*, 6> kCommonKeys{"Shape", "Color", "Offset", "Rotation", "Scale", "Segments"};

// Reads one shape object; every error names where it is.
class ShapeReader
{
public:
    // Keeps a reference to the object, which must outlive the reader; the location text is stored
    // for the error messages.
    ShapeReader(const Json& object, std::string where) : m_object(object), m_where(std::move(where)) {}

    SpriteShape Read()
    {
        if (!m_object.is_object())
            Fail("", "must be an object");
        const auto shapeKey = m_object.find("Shape");
        if (shapeKey == m_object.end())
            Fail("Shape", "is missing");
        if (!shapeKey->is_string())
            Fail("Shape", "must be a string");
        const KindInfo* info = nullptr;
        for (const KindInfo& candidate : kKinds)
            if (shapeKey->get<std::string>() == candidate.name)
                info = &candidate;
        if (!info)
            Fail("Shape", "has unknown value \"" + shapeKey->get<std::string>() +
                              "\" (Circle, Ring, Arc, Polygon, Star, RoundedRect or Line)");

        // Catches misspelt and misplaced keys, such as "Tips" on a Circle. It also lets the code
        // below read every parameter without looking at the kind, because foreign keys cannot be
        // present any more.
        for (const auto& item : m_object.items())
        {
            const std::string& key = item.key();
            bool known = std::find_if(kCommonKeys.begin(), kCommonKeys.end(),
                                      [&](const char* k) { return key == k; }) != kCommonKeys.end();
            for (const char* k : info->keys)
                known = known || key == k;
            if (!known)
                Fail(key, std::string("is not a key of a ") + info->name);
        }

        SpriteShape shape;
        shape.kind = info->kind;
        if (Has("Color"))
            shape.color = ReadColor("Color");
        if (Has("Offset"))
            shape.offset = ReadPoint("Offset", m_object["Offset"]);
        shape.rotation = Number("Rotation", shape.rotation);
        if (Has("Scale"))
        {
            const Json& scale = m_object["Scale"];
            // One number scales both axes alike: 2 becomes (2, 2).
            shape.scale = scale.is_number() ? Vector2{scale.get<float>(), scale.get<float>()} : ReadPoint("Scale", scale);
        }
        // The fallback is not range-checked: 0 is below the minimum of 3 and makes the tessellator
        // use its default.
        shape.segments = Integer("Segments", 0, 3, 1024);
        shape.radius = Number("Radius", shape.radius);
        shape.width = Number("Width", shape.width);
        shape.innerRadius = Number("InnerRadius", shape.innerRadius);
        shape.startAngle = Number("StartAngle", shape.startAngle);
        shape.sweep = Number("Sweep", shape.sweep);
        // Here 0 means that no sides were given, which the Polygon check below relies on.
        shape.sides = Integer("Sides", 0, 3, 1024);
        shape.tips = Integer("Tips", shape.tips, 2, 1024);
        shape.cornerRadius = Number("CornerRadius", shape.cornerRadius);
        if (Has("Size"))
            shape.size = ReadPoint("Size", m_object["Size"]);
        if (Has("Points"))
        {
            const Json& points = m_object["Points"];
            if (!points.is_array())
                Fail("Points", "must be an array of [x, y] points");
            // Outlines are cut into triangles in quadratic-to-cubic time: keep them to hand-made sizes.
            const std::size_t limit = shape.kind == ShapeKind::Polygon ? kMaxOutlinePoints : kMaxLinePoints;
            if (points.size() > limit)
                Fail("Points", Debug::Format("has more than {0} points", limit));
            for (const Json& point : points)
                shape.points.push_back(ReadPoint("Points", point));
        }
        // A Polygon with an empty Points array is treated as having none, so it still needs Sides.
        // An empty array on a Line passes these checks and is refused by the tessellator, which
        // wants at least two points.
        if (shape.kind == ShapeKind::Polygon && shape.points.empty() && shape.sides == 0)
            Fail("Sides", "or Points is required for a Polygon");
        if (shape.kind == ShapeKind::Polygon && !shape.points.empty() && Has("Sides"))
            Fail("Sides", "cannot be combined with Points");
        if (shape.kind == ShapeKind::Line && !Has("Points"))
            Fail("Points", "is required for a Line");

        // Tessellate now so that a shape that cannot be drawn is reported with its place.
        try
        {
            // Used only for the check and then dropped; the Sprite builds its own mesh when first
            // asked.
            Mesh probe;
            ShapeTessellator::Append(shape, probe);
        }
        catch (const ShapeError& error)
        {
            throw SpriteFormatError(m_where + ": " + error.what());
        }
        return shape;
    }

private:
    // With a key the message reads like: Sprite: Shapes[2]: "Radius" must be a number. An empty
    // key means that the shape object itself is at fault.
    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const
    {
        throw SpriteFormatError(key.empty() ? m_where + " " + problem : m_where + ": \"" + key + "\" " + problem);
    }
    bool Has(const char* key) const { return m_object.contains(key); }

    float Number(const char* key, float fallback) const
    {
        if (!Has(key))
            return fallback;
        // The const operator[] requires an existing key, so the Has test has to come first.
        const Json& value = m_object[key];
        if (!value.is_number())
            Fail(key, "must be a number");
        // Tested after the conversion, because a number such as 1e39 fits a double but becomes
        // infinite as a float.
        const float number = value.get<float>();
        if (!std::isfinite(number))
            Fail(key, "must be finite");
        return number;
    }
    int Integer(const char* key, int fallback, int minimum, int maximum) const
    {
        if (!Has(key))
            return fallback;
        const Json& value = m_object[key];
        // A number written with a fraction, even 3.0, is stored as floating point and refused
        // here.
        if (!value.is_number_integer())
            Fail(key, "must be a whole number");
        // Compared in the wider type, so 4294967299 is rejected instead of being cut down to 3.
        const auto number = value.get<long long>();
        if (number < minimum || number > maximum)
            Fail(key, Debug::Format("must be between {0} and {1}", minimum, maximum));
        return static_cast<int>(number);
    }
    Vector2 ReadPoint(const char* key, const Json& value) const
    {
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
            Fail(key, "must be [x, y] numbers");
        const Vector2 point{value[0].get<float>(), value[1].get<float>()};
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            Fail(key, "must be finite numbers");
        return point;
    }
    // Expects the key to be present, which Read checks before calling.
    Color ReadColor(const char* key) const
    {
        const Json& value = m_object[key];
        if (value.is_string())
        {
            const std::string text = value.get<std::string>();
            // The search starts after the '#'. Digits are checked up front because std::stoul
            // would accept a sign or stop quietly at the first bad character.
            const bool hexDigits = text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
            if (text.size() != 7 && text.size() != 9)
                Fail(key, "must be \"#RRGGBB\" or \"#RRGGBBAA\"");
            if (text[0] != '#' || !hexDigits)
                Fail(key, "must be \"#RRGGBB\" or \"#RRGGBBAA\"");
            const unsigned rgb = static_cast<unsigned>(std::stoul(text.substr(1, 6), nullptr, 16));
            // Two hex digits cover 0 to 255, so "80" gives 128 / 255, about 0.5; without them the
            // colour is opaque.
            const float alpha = text.size() == 9 ? std::stoul(text.substr(7, 2), nullptr, 16) / 255.0f : 1.0f;
            return Color::FromHex(rgb, alpha);
        }
        if (!value.is_array() || (value.size() != 3 && value.size() != 4))
            Fail(key, "must be [r, g, b] or [r, g, b, a] in 0..1, or \"#RRGGBB\"");
        // Starting at 1 makes a three-element array opaque.
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < value.size(); ++i)
        {
            if (!value[i].is_number() || value[i].get<float>() < 0.0f || value[i].get<float>() > 1.0f)
                Fail(key, "channels must be numbers in 0..1");
            channels[i] = value[i].get<float>();
        }
        return {channels[0], channels[1], channels[2], channels[3]};
    }

    const Json& m_object;
    std::string m_where;
};
} // namespace

Sprite SpriteJson::Parse(std::string_view text)
{
    // Check returns a description of the problem, or an empty string when there is none, and runs
    // before the parser sees the text.
    if (const std::string excess = kLimits.Check(text); !excess.empty())
        throw SpriteFormatError("Sprite: the text is " + excess);
    Json description;
    try
    {
        description = Json::parse(text);
    }
    catch (const Json::exception& error) // syntax, and numbers too large for a double
    {
        throw SpriteFormatError(std::string("Sprite: not valid JSON: ") + error.what());
    }
    return FromJson(description);
}

Sprite SpriteJson::FromJson(const Json& description)
{
    if (!description.is_object())
        throw SpriteFormatError("Sprite: must be an object with \"Shapes\"");
    std::string name;
    // Going through all the keys reports a misspelling such as "Shape" by name. "Name" is optional
    // and stays empty when absent.
    for (const auto& [key, value] : description.items())
    {
        if (key == "Name")
        {
            if (!value.is_string())
                throw SpriteFormatError("Sprite: \"Name\" must be a string");
            name = value.get<std::string>();
        }
        else if (key != "Shapes")
            throw SpriteFormatError("Sprite: \"" + key + "\" is not a key of a sprite (Name, Shapes)");
    }
    const auto shapes = description.find("Shapes");
    if (shapes == description.end())
        throw SpriteFormatError("Sprite: \"Shapes\" is missing");
    if (!shapes->is_array() || shapes->empty())
        throw SpriteFormatError("Sprite: \"Shapes\" must be a non-empty array");

    std::vector<SpriteShape> parsed;
    // Array order is kept, since it decides which shape is drawn on top. The index in the location
    // counts from 0.
    for (std::size_t i = 0; i < shapes->size(); ++i)
        parsed.push_back(ShapeReader((*shapes)[i], Debug::Format("Sprite: Shapes[{0}]", i)).Read());
    return Sprite(std::move(parsed), std::move(name));
}
} // namespace Engine
