#pragma once
#include <cstddef>
#include <memory>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace Zarnith::Server
{
// Answers read from a board, kept under the board's version (IRunStorage::BoardVersion): one is
// given again only while the board still has the version it was read under, so a change to the
// board through any server retires every answer read before it. At most `capacity` answers are
// kept; when it is full, the other boards' go first.
class AnswerCache
{
public:
    explicit AnswerCache(std::size_t capacity);

    // The answer kept for `key` on the board, if it was read under `version`.
    std::shared_ptr<const std::string> Find(const std::string& board, const std::string& version, const std::string& key) const;
    // `answer` was read from the board after the board was seen to have `version`.
    void Keep(const std::string& board, const std::string& version, const std::string& key, std::string answer);

private:
    struct Board
    {
        std::string version;
        std::unordered_map<std::string, std::shared_ptr<const std::string>> answers;
    };

    std::size_t m_capacity;
    mutable std::shared_mutex m_mutex;
    std::unordered_map<std::string, Board> m_boards;
    std::size_t m_kept = 0;
};
} // namespace Zarnith::Server
