#pragma once
#include <atomic>
#include <cstdint>
#include <string>

namespace Zarnith::Server
{
// New versions for boards (see IRunStorage::BoardVersion): random for each server, counted
// within it, so no two changes on any servers ever give a board the same version.
class BoardVersions
{
public:
    BoardVersions();
    std::string Next();

private:
    std::string m_prefix;
    std::atomic<std::uint64_t> m_count{0};
};
} // namespace Zarnith::Server
