#pragma once

namespace Zarnith
{
// Common marker of every statistics source a quest can be judged against.
class IStats
{
public:
    virtual ~IStats() = default;
};
} // namespace Zarnith
