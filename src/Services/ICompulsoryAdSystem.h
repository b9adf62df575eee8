#pragma once
#include "Common/Event.h"
#include "Gameplay/Core/GameplayHost.h"

namespace Zarnith
{
// The compulsory video at the end of a run, at most once per interval of real time. Every
// RequestAd ends with exactly one RequestFinished.
class ICompulsoryAdSystem : public IAdTimer
{
public:
    enum class Result
    {
        TooSoon = 0,
        Failed = 1,
        Shown = 2
    };

    virtual bool IsReady() = 0;
    virtual void RequestAd() = 0;

    Moltrask::Event<Result> RequestFinished;
};

const char* ToString(ICompulsoryAdSystem::Result result);
} // namespace Zarnith
