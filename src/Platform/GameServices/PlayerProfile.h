#pragma once
#include <string>

namespace Zarnith
{
// Who plays on this device: a stable id and the name shown on the leaderboard.
struct PlayerProfile
{
    std::string id;
    std::string name;
};
} // namespace Zarnith
