/*
 * Keeps answers per board, each board's set belonging to a single version. Find shares the lock so
 * that readers run side by side, while Keep holds it alone. m_kept is the sum of all boards'
 * answers and must change with every insertion and removal.
 */
#include "Server/AnswerCache.h"

#include <mutex>

namespace Zarnith::Server
{
AnswerCache::AnswerCache(std::size_t capacity) : m_capacity(capacity) {}

std::shared_ptr<const std::string> AnswerCache::Find(const std::string& board, const std::string& version,
                                                     const std::string& key) const
{
    std::shared_lock lock(m_mutex);
    const auto found = m_boards.find(board);
    if (found == m_boards.end() || found->second.version != version)
        return nullptr;
    const auto answer = found->second.answers.find(key);
    // The shared pointer keeps the text alive for the caller even if Keep drops the entry
    // meanwhile.
    return answer == found->second.answers.end() ? nullptr : answer->second;
}

void AnswerCache::Keep(const std::string& board, const std::string& version, const std::string& key, std::string answer)
{
    std::unique_lock lock(m_mutex);
    Board& kept = m_boards[board];
    if (kept.version != version)
    {
        m_kept -= kept.answers.size();
        kept.answers.clear();
        kept.version = version;
    }
    if (m_kept >= m_capacity)
    {
        // Full: the other boards' answers go first, then this board's.
        for (auto other = m_boards.begin(); other != m_boards.end();)
            if (&other->second == &kept)
                ++other;
            else
            {
                m_kept -= other->second.answers.size();
                // Erasing from an unordered_map leaves references to other elements valid, so
                // `kept` survives this loop.
                other = m_boards.erase(other);
            }
        if (m_kept >= m_capacity)
        {
            m_kept -= kept.answers.size();
            kept.answers.clear();
        }
    }
    // The flag is true only for a new key; replacing an answer leaves the count alone.
    if (kept.answers.insert_or_assign(key, std::make_shared<const std::string>(std::move(answer))).second)
        ++m_kept;
}
} // namespace Zarnith::Server
