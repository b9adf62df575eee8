#pragma once
#include <string>
#include <vector>

namespace Ads
{
// What a banner asks the network for: here only the devices that must get test ads.
class AdRequest
{
public:
    const std::vector<std::string>& TestDevices() const { return m_testDevices; }

private:
    friend class AdRequestBuilder;
    std::vector<std::string> m_testDevices;
};

class AdRequestBuilder
{
public:
    AdRequestBuilder& AddTestDevice(std::string deviceId)
    {
        m_request.m_testDevices.push_back(std::move(deviceId));
        return *this;
    }
    AdRequest Build() const { return m_request; }

private:
    AdRequest m_request;
};
} // namespace Ads
