/*
 * Checks the bit-set helpers of Flags on raw unsigned integers and on an enum class, both as
 * constant expressions and at run time.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "Common/Flags.h"

using Moltrask::Flags;

namespace
{
enum class Phase : std::int32_t
{
    None = 0,
    Setup = 1,
    Play = 2,
    Pause = 4,
    GameOver = 8
};
} // namespace

TEST(FlagsTests, HasAnyAndHasAll)
{
    struct Case
    {
        std::uint32_t set, flags;
        bool any, all;
    };
    // An empty flags argument gives HasAny false and HasAll true: there is no bit to share, and
    // none is absent.
    const Case cases[] = {
        {0b0110, 0b0010, true, true},   {0b0100, 0b0011, false, false}, {0b0110, 0, false, true},
        {0, 0, false, true},            {0b0101, 0b0111, true, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Flags::HasAny(c.set, c.flags), c.any) << c.set << " " << c.flags;
        EXPECT_EQ(Flags::HasAll(c.set, c.flags), c.all) << c.set << " " << c.flags;
    }
}

TEST(FlagsTests, ChangesOnEnumerationsPureAndInPlace)
{
    constexpr Phase playing = Flags::AddFlags(Phase::Setup, Phase::Play);
    static_assert(Flags::HasAll(playing, Phase::Play) && Flags::HasAny(playing, Phase::Setup));
    EXPECT_EQ(Flags::RemoveFlags(playing, Phase::Setup), Phase::Play);
    // The bits are 3 ^ 7 = 4: Setup and Play go out, Pause comes in.
    EXPECT_EQ(Flags::ToggleFlags(playing, static_cast<Phase>(3 | 4)), Phase::Pause);

    Phase phase = Phase::None;
    // The bits of phase run through 4, 12, 8 and, after the toggle, 0.
    Flags::AddFlagsInPlace(phase, Phase::Pause);
    Flags::AddFlagsInPlace(phase, Phase::GameOver);
    Flags::RemoveFlagsInPlace(phase, Phase::Pause);
    EXPECT_EQ(phase, Phase::GameOver);
    Flags::ToggleFlagsInPlace(phase, Phase::GameOver);
    EXPECT_EQ(phase, Phase::None);
}
