/*
 * Reads sprites from JSON text and checks both outcomes. One test parses a sprite with each kind
 * of shape and compares the fields that were set; the other feeds in a table of faulty texts and
 * looks for the expected words in the SpriteFormatError. Parse reports faults of syntax, of keys
 * and values, and of geometry through that same exception, so a caller has a single type to catch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Platform/Engine/Rendering/SpriteJson.h"

using namespace Engine;

TEST(SpriteJsonTest, ReadsEveryShapeKindAndItsPlacement)
{
    // Covers the alternative notations too: a colour as an array or as hex with alpha, a polygon
    // by number of sides or by points, and a scale as one number or as a pair.
    const Sprite sprite = SpriteJson::Parse(R"({
        "Name": "eye",
        "Shapes": [
            {"Shape": "Ring", "Radius": 1.2, "Width": 0.2, "Color": [1, 0.5, 0, 1], "Segments": 32},
            {"Shape": "Circle", "Radius": 0.5, "Color": "#33CCFF80", "Offset": [0.1, -0.2]},
            {"Shape": "Arc", "Radius": 1, "Width": 0.1, "StartAngle": 45, "Sweep": 90},
            {"Shape": "Polygon", "Sides": 4, "Radius": 1, "Rotation": 45, "Scale": 2},
            {"Shape": "Polygon", "Points": [[0, 0], [1, 0], [0, 1]], "Scale": [1, 3]},
            {"Shape": "Star", "Tips": 6, "Radius": 1, "InnerRadius": 0.5},
            {"Shape": "RoundedRect", "Size": [2, 1], "CornerRadius": 0.25},
            {"Shape": "Line", "Points": [[0, 0], [1, 1]], "Width": 0.05}
        ]})");
    ASSERT_EQ(sprite.Shapes().size(), 8u);
    EXPECT_EQ(sprite.Name(), "eye");
    const SpriteShape& ring = sprite.Shapes()[0];
    EXPECT_EQ(ring.kind, ShapeKind::Ring);
    EXPECT_FLOAT_EQ(ring.radius, 1.2f);
    EXPECT_EQ(ring.segments, 32);
    EXPECT_EQ(ring.color, (Color{1, 0.5f, 0, 1}));
    const SpriteShape& circle = sprite.Shapes()[1];
    EXPECT_NEAR(circle.color.b, 1.0f, 1e-6f);
    // The last two hex digits, 80, are the alpha: 128 of 255.
    EXPECT_NEAR(circle.color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(circle.offset, (Vector2{0.1f, -0.2f}));
    // A single number scales both axes.
    EXPECT_EQ(sprite.Shapes()[3].scale, (Vector2{2, 2}));
    EXPECT_EQ(sprite.Shapes()[4].scale, (Vector2{1, 3}));
    EXPECT_EQ(sprite.Shapes()[5].tips, 6);
    EXPECT_EQ(sprite.Shapes()[6].size, (Vector2{2, 1}));
    // Building the mesh runs the eight shapes through the tessellator, so the values read must
    // also be drawable.
    EXPECT_GT(sprite.GetMesh().TriangleCount(), 0u);
}

TEST(SpriteJsonTest, ErrorsNameTheOffendingKeyAndShape)
{
    // The expected text is only a part of the message, so most rows leave out the position. Where
    // it's given, shapes count from zero: Shapes[1] is the second. Two rows look alike but fail at
    // different stages: 1e400 doesn't fit a double and is refused as JSON, while 1e300 does fit
    // but is too large for a float and is refused as not finite.
    const struct
    {
        const char* json;
        const char* expected;
    } cases[] = {
        {R"({"Shapes": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})", "Sprite: the text is nested deeper than 32"},
        {R"({"Shapes": [{"Shape": "Circle", "Radius": 1}, {"Shape": "Ring", "Radus": 1}]})",
         "Sprite: Shapes[1]: \"Radus\" is not a key of a Ring"},
        {R"({"Shapes": [{"Shape": "Circle", "Sides": 3}]})", "\"Sides\" is not a key of a Circle"},
        {R"({"Shapes": [{"Shape": "Hexagon"}]})", "\"Shape\" has unknown value \"Hexagon\""},
        {R"({"Shapes": [{"Radius": 1}]})", "Shapes[0]: \"Shape\" is missing"},
        {R"({"Shapes": [{"Shape": "Circle", "Radius": "big"}]})", "\"Radius\" must be a number"},
        {R"({"Shapes": [{"Shape": "Circle", "Color": [1, 2, 0]}]})", "\"Color\" channels must be numbers in 0..1"},
        {R"({"Shapes": [{"Shape": "Circle", "Color": "#12345"}]})", "\"Color\" must be \"#RRGGBB\""},
        {R"({"Shapes": [{"Shape": "Circle", "Offset": [1]}]})", "\"Offset\" must be [x, y] numbers"},
        {R"({"Shapes": [{"Shape": "Circle", "Segments": 2}]})", "\"Segments\" must be between 3 and 1024"},
        {R"({"Shapes": [{"Shape": "Star", "Tips": 2.5}]})", "\"Tips\" must be a whole number"},
        {R"({"Shapes": [{"Shape": "Polygon"}]})", "\"Sides\" or Points is required"},
        {R"({"Shapes": [{"Shape": "Line", "Width": 1}]})", "\"Points\" is required for a Line"},
        {R"({"Shapes": [{"Shape": "Circle", "Radius": -1}]})", "Shapes[0]: Radius must be a positive number"},
        {R"({"Shapes": [{"Shape": "Polygon", "Points": [[0,0],[2,2],[2,0],[0,2]]}]})", "crosses itself"},
        {R"({"Shapes": []})", "\"Shapes\" must be a non-empty array"},
        {R"({"Shapes": [{"Shape": "Line", "Points": [[0, 0], [1e300, 1]]}]})", "\"Points\" must be finite numbers"},
        {R"({"Shapes": [{"Shape": "Circle", "Radius": 1e400}]})", "not valid JSON"},
        {R"({"Shape": []})", "\"Shape\" is not a key of a sprite"},
        {R"({"Name": "x"})", "\"Shapes\" is missing"},
        {R"([1, 2])", "must be an object"},
        {R"({"Shapes": [)", "not valid JSON"},
    };
    std::string manyPoints = R"({"Shapes": [{"Shape": "Polygon", "Points": [)";
    // The points run along a unit circle in steps of 0.02 radians. The last is at 5.98, short of a
    // full turn (6.28), so the outline doesn't cross itself and only the number of points is left
    // to object to.
    for (int i = 0; i < 300; ++i)
        manyPoints += (i ? ",[" : "[") + std::to_string(std::cos(i * 0.02)) + "," + std::to_string(std::sin(i * 0.02)) + "]";
    manyPoints += "]}]}";
    try
    {
        SpriteJson::Parse(manyPoints);
        // Reached only when Parse didn't throw; without it, accepted text would pass the test
        // unnoticed.
        ADD_FAILURE() << "accepted 300 outline points";
    }
    catch (const SpriteFormatError& error)
    {
        EXPECT_NE(std::string(error.what()).find("\"Points\" has more than 256 points"), std::string::npos) << error.what();
    }
    for (const auto& c : cases)
    {
        // The try sits inside the loop so that one wrong row is reported and the rest still run.
        // An exception of another type isn't caught here and fails the test.
        try
        {
            SpriteJson::Parse(c.json);
            ADD_FAILURE() << "accepted: " << c.json;
        }
        catch (const SpriteFormatError& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << "message: " << error.what() << "\nexpected: " << c.expected;
        }
    }
}
