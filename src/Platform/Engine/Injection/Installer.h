#pragma once

namespace Engine
{
class Container;

// A composition root: fills a container with bindings, one line per step.
class IInstaller
{
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};
} // namespace Engine
