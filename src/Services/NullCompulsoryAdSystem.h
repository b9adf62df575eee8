#pragma once
#include "Services/ICompulsoryAdSystem.h"

namespace Zarnith
{
// Stands in where video ads are switched off or unsupported: never ready, and a request still
// ends, with Failed, so the end of a run goes on to its buttons.
class NullCompulsoryAdSystem final : public ICompulsoryAdSystem
{
public:
    bool IsReady() override { return false; }
    void RequestAd() override { RequestFinished.Raise(Result::Failed); }
    void ResetTimer() override {}
};
} // namespace Zarnith
