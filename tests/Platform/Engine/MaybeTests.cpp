/*
 * Checks that a Maybe holds either a value or a formatted error text, and that reading the side it
 * lacks gives an empty text or a default value.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/Maybe.h"

using Engine::Maybe;

TEST(MaybeTests, ValueOrFormattedError)
{
    const Maybe<int> value = 42;
    EXPECT_TRUE(value.HasValue());
    EXPECT_FALSE(value.HasError());
    EXPECT_EQ(value.Value(), 42);
    EXPECT_TRUE(value.Error().empty());

    const auto error = Maybe<long>::FromError("Response too short: {0}; expected more than 15 characters", "abc");
    EXPECT_TRUE(error.HasError());
    EXPECT_FALSE(error.HasValue());
    EXPECT_EQ(error.Error(), "Response too short: abc; expected more than 15 characters");
    EXPECT_EQ(error.Value(), 0L); // the default, returned without a test
}
