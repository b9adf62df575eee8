#pragma once
#include <functional>

namespace Moltrask
{
// What an asynchronous operation waits on.
class IAwaiter
{
public:
    using Continuation = std::function<void()>;
    virtual ~IAwaiter() = default;
    virtual bool IsCompleted() const = 0;
    virtual void GetResult() = 0;
    // Called once by the waiting code when it finds the awaiter not yet completed.
    virtual void OnCompleted(Continuation continuation) = 0;
};
} // namespace Moltrask
