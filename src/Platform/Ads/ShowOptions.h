#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Ads
{
enum class ShowResult
{
    Finished,
    Skipped,
    Failed
};

const char* ToString(ShowResult result);
std::optional<ShowResult> ShowResultNamed(std::string_view name);

// How one video is shown: the player's identifier on the ad network's server and the callback
// that receives the outcome, exactly once per show request.
struct ShowOptions
{
    std::string gamerSid;
    std::function<void(ShowResult)> resultCallback;
};
} // namespace Ads
