#pragma once
#include <string>
#include <vector>

namespace Moltrask
{
// Designer data: a named list of songs.
struct Playlist
{
    std::string Name;
    std::vector<std::string> Tracks;
    // Start again at the first track after the last one ends.
    bool RestartWhenOver = false;
};
} // namespace Moltrask
