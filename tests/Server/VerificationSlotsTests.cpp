/*
 * Checks the two limits on slots, two for one client and three in total, and that a slot is free
 * again once its owner is destroyed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Server/VerificationSlots.h"

using Zarnith::Server::VerificationSlots;

TEST(VerificationSlots, AClientHoldsAFewAndAllHoldAtMostTheTotal)
{
    VerificationSlots slots(2, 3);
    std::vector<std::optional<VerificationSlots::Slot>> held;
    for (int i = 0; i < 2; ++i)
        held.push_back(slots.Take("a").slot);
    VerificationSlots::Taken third = slots.Take("a");
    EXPECT_FALSE(third.slot);
    EXPECT_EQ(third.refusal, VerificationSlots::Refusal::ClientBusy);
    held.push_back(slots.Take("b").slot);
    ASSERT_TRUE(held.back());
    VerificationSlots::Taken full = slots.Take("c");
    EXPECT_FALSE(full.slot);
    EXPECT_EQ(full.refusal, VerificationSlots::Refusal::ServerBusy);
    // A slot given back is free again, for its client and for the others.
    held.front().reset();
    // The slot taken here is a temporary, given back when the statement ends, which leaves room
    // for the next client.
    EXPECT_TRUE(slots.Take("a").slot);
    EXPECT_TRUE(slots.Take("c").slot);
}
