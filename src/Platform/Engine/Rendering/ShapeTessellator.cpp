/*
 * Turns sprite shapes into triangles appended to a mesh. Append picks a builder by the shape's
 * kind, checks the sizes that kind needs and throws ShapeError on bad ones. All vertices pass
 * through one ShapeWriter per shape, which applies the shape's transform and colour and lets the
 * builders number vertices from 0. Free outlines are ear-clipped, rings and arcs share Band, and
 * the rest are made of fans and quads. The mesh bounds are widened last, from the placed vertices.
 */
#include "Platform/Engine/Rendering/ShapeTessellator.h"

#include <cmath>
#include <limits>

#include "Platform/Engine/Transform.h"

namespace Engine
{
namespace
{
// Writes vertices of one shape into the mesh, placed by the shape's transform.
class ShapeWriter
{
public:
    // m_base is fixed here, before the shape's first vertex. In a mesh that already holds 10
    // vertices, Triangle(0, 1, 2) stores 10, 11, 12.
    ShapeWriter(const SpriteShape& shape, Mesh& mesh)
        : m_mesh(mesh), m_place(Affine2D::Trs(shape.offset, shape.rotation, shape.scale)),
          m_color(Color32::From(shape.color)), m_base(static_cast<std::int32_t>(mesh.vertices.size()))
    {
    }

    std::int32_t Vertex(Vector2 local)
    {
        m_mesh.vertices.push_back({m_place.Apply(local), m_color});
        // Returns the index relative to m_base, the form Triangle expects; the mesh's own index
        // would have the base added twice.
        return static_cast<std::int32_t>(m_mesh.vertices.size()) - 1 - m_base;
    }
    void Triangle(std::int32_t a, std::int32_t b, std::int32_t c)
    {
        m_mesh.indices.push_back(m_base + a);
        m_mesh.indices.push_back(m_base + b);
        m_mesh.indices.push_back(m_base + c);
    }
    // Corners must follow the outline round, since the split runs along the diagonal from a to c.
    void Quad(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d)
    {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // A fan around a centre over an outline that is already written (indices first..first+count-1).
    void ClosedFan(std::int32_t centre, std::int32_t first, std::int32_t count)
    {
        // The modulo closes the outline: with first 1 and count 4, the last triangle is (centre,
        // 4, 1).
        for (std::int32_t i = 0; i < count; ++i)
            Triangle(centre, first + i, first + (i + 1) % count);
    }

private:
    Mesh& m_mesh;
    Affine2D m_place;
    Color32 m_color;
    std::int32_t m_base;
};

Vector2 OnCircle(float degrees, float radius)
{
    const float radians = degrees * Mathf::kDeg2Rad;
    return {std::cos(radians) * radius, std::sin(radians) * radius};
}

void RequirePositive(float value, const char* what)
{
    // The negated comparison also refuses NaN, for which value > 0 is false; infinity passes it
    // and needs the second test.
    if (!(value > 0.0f) || !std::isfinite(value))
        throw ShapeError(std::string(what) + " must be a positive number");
}

// Twice the signed area of the triangle o, a, b, positive when it turns counter-clockwise: (0,0),
// (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c)
{
    // Holds only for a counter-clockwise triangle. Points on an edge count as inside, so a vertex
    // touching a candidate ear blocks it.
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d)
{
    const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    // The ends of each segment must lie strictly on opposite sides of the other's line. The zero
    // tests leave out mere touching, which the sign comparison alone would take for the negative
    // side.
    return ((d1 > 0.0f) != (d2 > 0.0f)) && ((d3 > 0.0f) != (d4 > 0.0f)) && d1 != 0.0f && d2 != 0.0f &&
           d3 != 0.0f && d4 != 0.0f;
}

bool CrossesItself(const std::vector<Vector2>& outline)
{
    const std::size_t n = outline.size();
    // Neighbouring edges share a corner, so they are not compared: j starts two on, and the first
    // and last edges are skipped as a pair. Four points leave only edges 0 with 2 and 1 with 3.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j)
            if (!(i == 0 && j == n - 1) &&
                SegmentsCross(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n]))
                return true;
    return false;
}

// Ear clipping of a simple outline of either winding.
void Triangulate(const std::vector<Vector2>& outline, ShapeWriter& writer)
{
    const std::size_t n = outline.size();
    if (CrossesItself(outline))
        throw ShapeError("polygon outline crosses itself");
    // The shoelace sum, twice the signed area: a counter-clockwise unit square gives 2. Its sign
    // tells the winding, and a value near zero means there is nothing to fill.
    float area = 0.0f;
    for (std::size_t i = 0; i < n; ++i)
        area += outline[i].x * outline[(i + 1) % n].y - outline[(i + 1) % n].x * outline[i].y;
    if (std::fabs(area) < 1e-12f)
        throw ShapeError("polygon outline encloses no area");

    // These indices serve both the writer and the outline, which works because the outline's
    // points are the first vertices this writer gets.
    std::vector<std::int32_t> remaining(n);
    for (std::size_t i = 0; i < n; ++i)
        remaining[i] = writer.Vertex(outline[i]);
    // Only the index list is turned round; the vertices stay where they are, so lookups by index
    // still hold.
    if (area < 0.0f) // make it counter-clockwise
        std::reverse(remaining.begin(), remaining.end());

    const auto at = [&](std::int32_t index) { return outline[static_cast<std::size_t>(index)]; };
    std::size_t guard = 0;
    // Each pass cuts off one ear and the last three corners form the final triangle, so 5 points
    // give 2 + 1 = 3 triangles.
    while (remaining.size() > 3)
    {
        if (++guard > n * n)
            throw ShapeError("polygon outline crosses itself");
        const std::size_t count = remaining.size();
        bool clipped = false;
        for (std::size_t i = 0; i < count && !clipped; ++i)
        {
            const std::int32_t prev = remaining[(i + count - 1) % count];
            const std::int32_t cur = remaining[i];
            const std::int32_t next = remaining[(i + 1) % count];
            if (Cross(at(prev), at(cur), at(next)) <= 0.0f)
                continue; // reflex or flat corner
            bool empty = true;
            // An ear may be cut only if no other remaining corner lies in it; otherwise the
            // triangle would cover ground outside the outline.
            for (std::int32_t other : remaining)
                if (other != prev && other != cur && other != next && InTriangle(at(other), at(prev), at(cur), at(next)))
                {
                    empty = false;
                    break;
                }
            if (!empty)
                continue;
            writer.Triangle(prev, cur, next);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // With no ear found the list is unchanged, and another pass would fail in the same way.
        if (!clipped)
            throw ShapeError("polygon outline crosses itself");
    }
    writer.Triangle(remaining[0], remaining[1], remaining[2]);
}

void Band(ShapeWriter& writer, float outer, float width, float start, float sweep, int segments, bool closed)
{
    // A width of at least the outer radius gives an inner radius of 0, so the band reaches the
    // centre.
    const float inner = std::max(0.0f, outer - width);
    // A closed band reuses its first pair of points as its last: 4 segments need 4 pairs closed,
    // but 5 open.
    const int rimPoints = closed ? segments : segments + 1;
    for (int i = 0; i < rimPoints; ++i)
    {
        const float angle = start + sweep * static_cast<float>(i) / static_cast<float>(segments);
        writer.Vertex(OnCircle(angle, outer));
        writer.Vertex(OnCircle(angle, inner));
    }
    for (int i = 0; i < segments; ++i)
    {
        // Point i has its outer vertex at 2i and its inner one at 2i + 1. With 4 segments, the
        // last b is 0 when closed and 8 when open.
        const std::int32_t a = 2 * i;
        const std::int32_t b = 2 * ((i + 1) % rimPoints);
        writer.Quad(a + 1, a, b, b + 1);
    }
}
} // namespace

int ShapeTessellator::SegmentsFor(const SpriteShape& shape, float sweepDegrees)
{
    const int full = shape.segments > 0 ? shape.segments : kDefaultSegments;
    // The sweep's share of a full circle, rounded up: with 32 segments, 90 degrees gives 8 and 100
    // gives 9. The small subtraction keeps float error from turning an exact 8 into 9.
    return std::max(1, static_cast<int>(std::ceil(full * std::fabs(sweepDegrees) / 360.0f - 1e-4f)));
}

void ShapeTessellator::Append(const SpriteShape& shape, Mesh& mesh)
{
    const std::size_t firstVertex = mesh.vertices.size();
    ShapeWriter writer(shape, mesh);
    switch (shape.kind)
    {
    case ShapeKind::Circle:
    {
        RequirePositive(shape.radius, "Radius");
        // Fewer than 3 points on the rim would enclose no area.
        const int segments = std::max(3, SegmentsFor(shape, 360.0f));
        const std::int32_t centre = writer.Vertex({0, 0});
        for (int i = 0; i < segments; ++i)
            writer.Vertex(OnCircle(360.0f * i / segments, shape.radius));
        writer.ClosedFan(centre, 1, segments);
        break;
    }
    case ShapeKind::Ring:
        RequirePositive(shape.radius, "Radius");
        RequirePositive(shape.width, "Width");
        Band(writer, shape.radius, shape.width, 0.0f, 360.0f, std::max(3, SegmentsFor(shape, 360.0f)), true);
        break;
    case ShapeKind::Arc:
        RequirePositive(shape.radius, "Radius");
        RequirePositive(shape.width, "Width");
        // Zero and NaN both fail the first test. A negative sweep is allowed and runs clockwise
        // from startAngle.
        if (!(std::fabs(shape.sweep) > 0.0f) || std::fabs(shape.sweep) > 360.0f)
            throw ShapeError("Sweep must be in (0, 360] degrees");
        Band(writer, shape.radius, shape.width, shape.startAngle, shape.sweep, SegmentsFor(shape, shape.sweep),
             std::fabs(shape.sweep) >= 360.0f);
        break;
    case ShapeKind::Polygon:
        // Explicit points take precedence; sides and radius are then neither checked nor used.
        if (!shape.points.empty())
        {
            if (shape.points.size() < 3)
                throw ShapeError("Points needs at least 3 points");
            Triangulate(shape.points, writer);
        }
        else
        {
            if (shape.sides < 3)
                throw ShapeError("Sides must be at least 3");
            RequirePositive(shape.radius, "Radius");
            // A vertex points up, as designers expect of triangles and diamonds.
            for (int i = 0; i < shape.sides; ++i)
                writer.Vertex(OnCircle(90.0f + 360.0f * i / shape.sides, shape.radius));
            // A regular polygon is convex, so a fan from corner 0 fills it without a centre
            // vertex: 5 sides give (0,1,2), (0,2,3), (0,3,4).
            for (int i = 1; i + 1 < shape.sides; ++i)
                writer.Triangle(0, i, i + 1);
        }
        break;
    case ShapeKind::Star:
    {
        if (shape.tips < 2)
            throw ShapeError("Tips must be at least 2");
        RequirePositive(shape.radius, "Radius");
        RequirePositive(shape.innerRadius, "InnerRadius");
        const std::int32_t centre = writer.Vertex({0, 0});
        // Outer and inner corners alternate, 180 / tips degrees apart: 5 tips put an outer one at
        // 90, an inner at 126, an outer at 162.
        const int corners = shape.tips * 2;
        for (int i = 0; i < corners; ++i)
            writer.Vertex(OnCircle(90.0f + 180.0f * i / shape.tips, i % 2 == 0 ? shape.radius : shape.innerRadius));
        writer.ClosedFan(centre, 1, corners);
        break;
    }
    case ShapeKind::RoundedRect:
    {
        RequirePositive(shape.size.x, "Size x");
        RequirePositive(shape.size.y, "Size y");
        const float hx = shape.size.x * 0.5f, hy = shape.size.y * 0.5f;
        // The corner can be at most half the shorter side: a 4 by 2 rectangle with radius 5 gets
        // 1, leaving ix 1 and iy 0.
        const float corner = Mathf::Clamp(shape.cornerRadius, 0.0f, std::min(hx, hy));
        if (corner <= 0.0f)
        {
            writer.Vertex({-hx, -hy});
            writer.Vertex({hx, -hy});
            writer.Vertex({hx, hy});
            writer.Vertex({-hx, hy});
            writer.Quad(0, 1, 2, 3);
            break;
        }
        // Upright rectangles where it is straight (a renderer fills those fastest) and a fan in
        // each corner: a middle column the full height, and a band each side between the corners.
        const float ix = hx - corner, iy = hy - corner;
        const auto rectangle = [&writer](float left, float bottom, float right, float top) {
            // Once the corner reaches half a side, a rectangle has no width or height left and is
            // skipped.
            if (right <= left || top <= bottom)
                return;
            const std::int32_t first = writer.Vertex({left, bottom});
            writer.Vertex({right, bottom});
            writer.Vertex({right, top});
            writer.Vertex({left, top});
            writer.Quad(first, first + 1, first + 2, first + 3);
        };
        rectangle(-ix, -hy, ix, hy);
        rectangle(-hx, -iy, -ix, iy);
        rectangle(ix, -iy, hx, iy);
        const int perCorner = std::max(1, SegmentsFor(shape, 90.0f));
        // Counter-clockwise from the top right, so that corner c starts its quarter turn at 90 * c
        // degrees.
        const Vector2 centres[4] = {{ix, iy}, {-ix, iy}, {-ix, -iy}, {ix, -iy}};
        for (int c = 0; c < 4; ++c)
        {
            const std::int32_t centre = writer.Vertex(centres[c]);
            for (int i = 0; i <= perCorner; ++i)
                writer.Vertex(centres[c] + OnCircle(90.0f * c + 90.0f * i / perCorner, corner));
            // The rim has perCorner + 1 points right after the centre, so the last triangle ends
            // at centre + 1 + perCorner.
            for (int i = 0; i < perCorner; ++i)
                writer.Triangle(centre, centre + 1 + i, centre + 2 + i);
        }
        break;
    }
    case ShapeKind::Line:
    {
        if (shape.points.size() < 2)
            throw ShapeError("Points needs at least 2 points");
        RequirePositive(shape.width, "Width");
        const float half = shape.width * 0.5f;
        for (std::size_t i = 0; i + 1 < shape.points.size(); ++i)
        {
            const Vector2 from = shape.points[i], to = shape.points[i + 1];
            const Vector2 along = (to - from).Normalized();
            // The left-hand normal, half the width long. From (0,0) to (3,0) with width 2 it is
            // (0,1), and the quad spans y from -1 to 1.
            const Vector2 side{-along.y * half, along.x * half};
            const std::int32_t a = writer.Vertex(from - side);
            writer.Vertex(to - side);
            writer.Vertex(to + side);
            writer.Vertex(from + side);
            writer.Quad(a, a + 1, a + 2, a + 3);
        }
        break;
    }
    }

    Rect& bounds = mesh.bounds;
    // In an empty mesh the extremes let the first vertex set every side; otherwise the existing
    // bounds only grow. lowest() is needed for the maxima because min() is the smallest positive
    // float.
    float minX = firstVertex == 0 ? std::numeric_limits<float>::max() : bounds.x;
    float minY = firstVertex == 0 ? std::numeric_limits<float>::max() : bounds.y;
    float maxX = firstVertex == 0 ? std::numeric_limits<float>::lowest() : bounds.XMax();
    float maxY = firstVertex == 0 ? std::numeric_limits<float>::lowest() : bounds.YMax();
    for (std::size_t i = firstVertex; i < mesh.vertices.size(); ++i)
    {
        const Vector2 p = mesh.vertices[i].position;
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // If nothing was written, the starting extremes must not be stored as bounds.
    if (mesh.vertices.size() > firstVertex)
        bounds = {minX, minY, maxX - minX, maxY - minY};
}
} // namespace Engine
