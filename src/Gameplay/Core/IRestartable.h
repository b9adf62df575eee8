#pragma once

namespace Zarnith
{
// Something that can be put back into its start-of-run state without reloading the scene.
class IRestartable
{
public:
    virtual ~IRestartable() = default;
    virtual void Restart() = 0;
};
} // namespace Zarnith
