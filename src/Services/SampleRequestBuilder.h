#pragma once
#include "Services/IAdRequestBuilder.h"

namespace Zarnith
{
// Plain requests, for the network's public sample banner unit.
class SampleRequestBuilder final : public IAdRequestBuilder
{
public:
    Ads::AdRequest BuildAdRequest() override { return m_builder.Build(); }

private:
    Ads::AdRequestBuilder m_builder;
};
} // namespace Zarnith
