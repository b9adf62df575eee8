/*
 * An interface that hides from its callers how an ad request is configured.
 */
#pragma once
#include "Platform/Ads/AdRequest.h"

namespace Zarnith
{
class IAdRequestBuilder
{
public:
    virtual ~IAdRequestBuilder() = default;
    virtual Ads::AdRequest BuildAdRequest() = 0;
};
} // namespace Zarnith
