#pragma once
#include "Common/AwaiterBase.h"

namespace Moltrask
{
// Base for awaiting an outside event. A derived class hooks its event in RegisterCallback(),
// which the derived constructor calls, and calls SignalCompletion() from the handler, from any
// thread: the continuation resumes on the main thread.
class EventAwaiter : public AwaiterBase
{
public:
    void SignalCompletion() { MarkCompleted(Delivery::MainThread); }

protected:
    EventAwaiter() = default;
    virtual void RegisterCallback() = 0;
};
} // namespace Moltrask
