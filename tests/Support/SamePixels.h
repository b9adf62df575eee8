#pragma once
#include <gtest/gtest.h>

#include "Platform/Engine/Rendering/Image.h"

namespace TestSupport
{
// Whether two read-back frames are the same pixel for pixel; else how many pixels differ.
inline ::testing::AssertionResult SamePixels(const Engine::Image& a, const Engine::Image& b)
{
    if (a.width != b.width || a.height != b.height)
        return ::testing::AssertionFailure() << "sizes differ";
    int differing = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            differing += a.At(x, y) == b.At(x, y) ? 0 : 1;
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ";
}
} // namespace TestSupport
