#pragma once

namespace Engine
{
// Lifecycle contracts a container drives for the objects bound under them.

// Called once the container is built, in binding order.
class IInitializable
{
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// Called every frame, after the components' Update.
class ITickable
{
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

// Called on every fixed step.
class IFixedTickable
{
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

// Called every frame, after the components' LateUpdate.
class ILateTickable
{
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

// Called when the container is torn down, in reverse binding order.
class IDisposable
{
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};
} // namespace Engine
