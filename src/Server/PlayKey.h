#pragma once
#include <string>

namespace Zarnith
{
struct Replay;
}

namespace Zarnith::Server
{
// What a run played, whoever it names: the level (or survival), the mode, the seed, the settings
// and the taps, digested. Two replays with one key are one play, so the second is a copy.
class PlayKey
{
public:
    static std::string Of(const Replay& replay);
};
} // namespace Zarnith::Server
