/*
 * Turns sprite shapes into triangle meshes and checks them by numbers that don't depend on the
 * order of the triangles: vertex and triangle counts, bounds and total area. Cases() holds a table
 * with one or more shapes per kind, which a single test walks through. Separate tests compare
 * areas with outlines worked out by hand, feed in shapes that can't be drawn, and check that a
 * Sprite keeps its mesh until a shape is added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/Engine/Rendering/ShapeTessellator.h"
#include "Platform/Engine/Rendering/Sprite.h"

using namespace Engine;

namespace
{
// Sixteen segments to a full turn keep the expected counts small enough to work out by hand.
SpriteShape Shape(ShapeKind kind)
{
    SpriteShape shape;
    shape.kind = kind;
    shape.segments = 16;
    return shape;
}

// A shape with the mesh it should give; the name is printed when a check fails.
struct CountCase
{
    const char* name;
    SpriteShape shape;
    std::size_t vertices;
    std::size_t triangles;
    Rect bounds;
};

std::vector<CountCase> Cases()
{
    std::vector<CountCase> cases;
    SpriteShape circle = Shape(ShapeKind::Circle);
    circle.radius = 2.0f;
    // A fan: 16 points on the rim and one in the centre, with one triangle per segment.
    cases.push_back({"circle", circle, 17, 16, {-2, -2, 4, 4}});

    SpriteShape ring = Shape(ShapeKind::Ring);
    ring.radius = 1.0f;
    ring.width = 0.25f;
    // Each segment is a quad between an outer and an inner point, so 16 segments share 32 vertices
    // and have two triangles each.
    cases.push_back({"ring", ring, 32, 32, {-1, -1, 2, 2}});

    SpriteShape arc = Shape(ShapeKind::Arc);
    arc.radius = 1.0f;
    arc.width = 0.5f;
    arc.sweep = 90.0f;
    // A quarter turn gets a quarter of the 16 segments. Four segments need five pairs of points,
    // because an open arc doesn't share its last pair with its first.
    cases.push_back({"quarter arc", arc, 10, 8, {0, 0, 1, 1}});

    SpriteShape square = Shape(ShapeKind::Polygon);
    square.points = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    square.offset = {1, 1};
    cases.push_back({"offset outline", square, 4, 2, {1, 1, 2, 1}});

    SpriteShape concave = Shape(ShapeKind::Polygon);
    concave.points = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}; // a U, clockwise-safe
    // A simple outline of n points is cut into n - 2 triangles, concave or not: 8 points give 6.
    cases.push_back({"concave outline", concave, 8, 6, {0, 0, 3, 3}});

    SpriteShape triangle = Shape(ShapeKind::Polygon);
    triangle.sides = 3;
    triangle.radius = 1.0f;
    cases.push_back({"regular triangle", triangle, 3, 1, {-0.866f, -0.5f, 1.732f, 1.5f}});

    SpriteShape star = Shape(ShapeKind::Star);
    star.tips = 5;
    star.radius = 1.0f;
    star.innerRadius = 0.4f;
    // Five tips and five inner points around a centre vertex, with one triangle for each of the
    // ten edges.
    cases.push_back({"star", star, 11, 10, {-0.951f, -0.809f, 1.902f, 1.809f}});

    SpriteShape box = Shape(ShapeKind::RoundedRect);
    box.size = {4, 2};
    box.cornerRadius = 0.5f;
    box.segments = 8; // two per corner
    // Three upright rectangles and a fan of two triangles in each corner.
    cases.push_back({"rounded rect", box, 28, 14, {-2, -1, 4, 2}});

    SpriteShape rotated = Shape(ShapeKind::RoundedRect);
    rotated.size = {4, 2};
    rotated.rotation = 90.0f;
    rotated.scale = {0.5f, 1.0f};
    // The bounds show that scale comes before rotation: 4 by 2 is first narrowed to 2 by 2 and
    // then turned. The other way round it would end up 1 by 4.
    cases.push_back({"rotated scaled rect", rotated, 4, 2, {-1, -1, 2, 2}});

    SpriteShape line = Shape(ShapeKind::Line);
    line.points = {{0, 0}, {2, 0}, {2, 2}};
    line.width = 0.2f;
    // Each of the two segments is a quad of its own. Half the width, 0.1, is added to the sides
    // but not to the ends, so the bounds reach from -0.1 to 2 in height.
    cases.push_back({"polyline", line, 8, 4, {-0.0f, -0.1f, 2.1f, 2.1f}});
    return cases;
}
} // namespace

// A rounded rectangle's straight parts are upright rectangles (which a renderer fills fastest),
// and with its corner fans it covers exactly its outline: no gap, no pixel drawn twice.
TEST(ShapeTessellatorTest, ARoundedRectIsUprightRectanglesAndCornerFansCoveringItsOutline)
{
    SpriteShape box = Shape(ShapeKind::RoundedRect);
    box.size = {6, 2};
    box.cornerRadius = 0.75f;
    box.segments = 16; // four per corner
    Mesh mesh;
    ShapeTessellator::Append(box, mesh);
    const auto area = [](Vector2 a, Vector2 b, Vector2 c) {
        return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
    };
    // Areas are added without sign, so an overlap makes the sum too large and a gap makes it too
    // small.
    double covered = 0.0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        covered += area(mesh.vertices[mesh.indices[i]].position, mesh.vertices[mesh.indices[i + 1]].position,
                        mesh.vertices[mesh.indices[i + 2]].position);
    // The outline: each corner a quarter of a 16-gon of radius 0.75, the rest straight.
    const double r = 0.75, quarter = 4 * 0.5 * r * r * std::sin(3.14159265358979 / 8);
    // The full 6 by 2 box, less four corner squares of side 0.75, plus the four quarter fans: 12 -
    // 2.25 + 1.72, about 11.47.
    const double outline = 6.0 * 2.0 - 4 * r * r + 4 * quarter;
    EXPECT_NEAR(covered, outline, 1e-4);
    int upright = 0;
    // Takes two triangles at a time, so it relies on the two halves of a rectangle being
    // neighbours in the index list and starting at a multiple of six.
    for (std::size_t i = 0; i + 5 < mesh.indices.size(); i += 6)
    {
        float xs[6], ys[6];
        for (int k = 0; k < 6; ++k)
        {
            xs[k] = mesh.vertices[mesh.indices[i + k]].position.x;
            ys[k] = mesh.vertices[mesh.indices[i + k]].position.y;
        }
        const auto distinct = [](const float* v) {
            std::vector<float> seen(v, v + 6);
            std::sort(seen.begin(), seen.end());
            return std::unique(seen.begin(), seen.end()) - seen.begin();
        };
        // Six corners with exactly two different x and two different y values form an upright
        // rectangle. The values are compared exactly, so both triangles must use identical
        // coordinates; a pair from a corner fan has more than two.
        upright += distinct(xs) == 2 && distinct(ys) == 2 ? 1 : 0;
    }
    EXPECT_EQ(upright, 3);
}

TEST(ShapeTessellatorTest, VertexCountsAndBoundsPerKind)
{
    for (const CountCase& c : Cases())
    {
        Mesh mesh;
        ShapeTessellator::Append(c.shape, mesh);
        EXPECT_EQ(mesh.vertices.size(), c.vertices) << c.name;
        EXPECT_EQ(mesh.TriangleCount(), c.triangles) << c.name;
        EXPECT_NEAR(mesh.bounds.x, c.bounds.x, 1e-3f) << c.name;
        EXPECT_NEAR(mesh.bounds.y, c.bounds.y, 1e-3f) << c.name;
        EXPECT_NEAR(mesh.bounds.width, c.bounds.width, 1e-3f) << c.name;
        EXPECT_NEAR(mesh.bounds.height, c.bounds.height, 1e-3f) << c.name;
        // The cast also catches negative indices, which turn into huge values.
        for (std::int32_t index : mesh.indices)
            ASSERT_LT(static_cast<std::size_t>(index), mesh.vertices.size()) << c.name;
    }
}

TEST(ShapeTessellatorTest, TrianglesOfAnOutlineCoverExactlyItsArea)
{
    SpriteShape u = Shape(ShapeKind::Polygon);
    // The opposite winding to the U in Cases(). Its area is 3 by 3 less a notch of 1 by 2, so
    // triangles that filled the notch would give 9 instead of 7.
    u.points = {{0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}, {0, 0}}; // clockwise U, area 7
    Mesh mesh;
    ShapeTessellator::Append(u, mesh);
    float area = 0.0f;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
    {
        const Vector2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                      c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    EXPECT_NEAR(area, 7.0f, 1e-4f);
}

// Too few points, points on one line without any area, an outline whose first and third edges
// cross at (1, 1), and a circle of radius zero.
TEST(ShapeTessellatorTest, UndrawableShapesAreRejected)
{
    SpriteShape twoPoints = Shape(ShapeKind::Polygon);
    twoPoints.points = {{0, 0}, {1, 1}};
    SpriteShape flat = Shape(ShapeKind::Polygon);
    flat.points = {{0, 0}, {1, 0}, {2, 0}};
    SpriteShape bowtie = Shape(ShapeKind::Polygon);
    bowtie.points = {{0, 0}, {2, 2}, {2, 0}, {0, 2}, {-1, 1}};
    SpriteShape noRadius = Shape(ShapeKind::Circle);
    noRadius.radius = 0.0f;
    for (const SpriteShape& shape : {twoPoints, flat, bowtie, noRadius})
    {
        Mesh mesh;
        EXPECT_THROW(ShapeTessellator::Append(shape, mesh), ShapeError);
    }
}

TEST(SpriteTest, MeshIsBuiltOnceAndRebuiltAfterAChange)
{
    Sprite sprite;
    sprite.AddShape(Shape(ShapeKind::Circle));
    const Mesh* first = &sprite.GetMesh();
    const auto* data = first->vertices.data();
    EXPECT_EQ(sprite.GetMesh().vertices.data(), data); // cached, not rebuilt
    SpriteShape box = Shape(ShapeKind::RoundedRect);
    box.size = {4, 4};
    sprite.AddShape(box);
    // Both shapes share one mesh: 17 vertices from the circle, then 4 from the box. The circle
    // lies inside the box, so the bounds are those of the box.
    EXPECT_EQ(sprite.GetMesh().vertices.size(), 17u + 4u);
    EXPECT_EQ(sprite.Bounds(), (Rect{-2, -2, 4, 4}));
}
