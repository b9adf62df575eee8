#pragma once
#include <string>
#include <vector>

#include "Services/IAdRequestBuilder.h"

namespace Zarnith
{
// Requests for the production banner unit, with the developers' test devices marked.
class ProductionRequestBuilder final : public IAdRequestBuilder
{
public:
    explicit ProductionRequestBuilder(const std::vector<std::string>& testDevices)
    {
        for (const std::string& device : testDevices)
            m_builder.AddTestDevice(device);
    }

    Ads::AdRequest BuildAdRequest() override { return m_builder.Build(); }

private:
    Ads::AdRequestBuilder m_builder;
};
} // namespace Zarnith
