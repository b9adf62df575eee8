#include <gtest/gtest.h>

#include "Effects/FlashContrast.h"

using namespace Zarnith;
using Engine::Color;

// The reference points of relative luminance: black against white is the full 21:1.
TEST(FlashContrast, RatiosRunFromOneToTwentyOne)
{
    EXPECT_NEAR(FlashContrast::Ratio(Color::White(), Color::Black()), 21.0f, 1e-3f);
    EXPECT_NEAR(FlashContrast::Ratio(Color::Black(), Color::White()), 21.0f, 1e-3f);
    EXPECT_FLOAT_EQ(FlashContrast::Ratio(Color::FromHex(0x336699), Color::FromHex(0x336699)), 1.0f);
}

// With reduced motion a bright flash is dimmed to the limit and no further, keeping its hue side;
// a flash already within the limit, and any flash with full motion, stay as they are.
TEST(FlashContrast, ReducedMotionDimsOnlyTheFlashesBeyondTheLimit)
{
    const Color dark = Color::FromHex(0x151B2B);
    struct Case
    {
        Color flash;
        bool dimmed;
    };
    for (const Case& c : {Case{Color::White(), true}, Case{Color::FromHex(0xFFD400), true},
                          Case{Color::FromHex(0x2A3556), false}})
    {
        const Color limited = FlashContrast::Limit(c.flash, dark, true);
        EXPECT_LE(FlashContrast::Ratio(limited, dark), FlashContrast::kMaxRatio + 1e-3f);
        if (c.dimmed)
            EXPECT_NEAR(FlashContrast::Ratio(limited, dark), FlashContrast::kMaxRatio, 0.01f);
        else
            EXPECT_EQ(limited, c.flash);
        EXPECT_EQ(FlashContrast::Limit(c.flash, dark, false), c.flash);
    }
}
