/*
 * Checks the length and nesting limits put on JSON text.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/JsonLimits.h"

using Engine::JsonLimits;

TEST(JsonLimits, DepthCountsBracketsOutsideStringsOnly)
{
    // Allows 100 characters and 3 levels: a brace around two brackets makes 3 and fits, one
    // bracket more makes 4 and does not.
    const JsonLimits limits{100, 3};
    const struct
    {
        std::string text;
        bool fits;
    } cases[] = {
        {R"({"a": [[1]]})", true},
        {R"({"a": [[[1]]]})", false},
        {R"({"a": "[[[[[[", "b": "\"[[[["})", true},
        {R"([[]], [[]], [[]])", true}, // depth goes back down
        {R"(]]]]]][[[)", true},         // malformed: the parser says what is wrong
        {std::string(101, ' '), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(limits.Check(c.text).empty(), c.fits) << c.text;
    EXPECT_EQ(limits.Check("[[[[").rfind("nested deeper than 3 levels", 0), 0u);
}
