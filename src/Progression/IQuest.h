#pragma once

namespace Zarnith
{
// Common base of every quest kind.
class IQuest
{
public:
    virtual ~IQuest() = default;
};
} // namespace Zarnith
