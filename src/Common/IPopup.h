#pragma once
#include "Common/Event.h"
#include "Platform/Engine/Tasks/Task.h"

namespace Moltrask
{
// A dialog that animates in and out.
class IPopup
{
public:
    virtual ~IPopup() = default;

    // Start the animation without waiting for it.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Complete when the animation and its notifications are done, or at once when there is
    // nothing to do.
    virtual Engine::Task<> ShowAsync() = 0;
    virtual Engine::Task<> HideAsync() = 0;

    virtual Event<>& Shown() = 0;
    virtual Event<>& Hidden() = 0;
    virtual Event<>& ShowAnimationComplete() = 0;
    // Raised when the hide animation has finished.
    virtual Event<>& HideAnimationComplete() = 0;
};

// A popup that ends with an answer.
template <class TResult>
class IResultPopup : public IPopup
{
public:
    virtual const TResult& Result() const = 0;
};
} // namespace Moltrask
