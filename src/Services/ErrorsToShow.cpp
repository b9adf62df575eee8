/*
 * Keeps equal errors from waiting twice by a linear search before each append.
 */
#include "Services/ErrorsToShow.h"

#include <algorithm>
#include <stdexcept>

namespace Zarnith
{
void ErrorsToShow::Enqueue(const GameError& error)
{
    // Equality covers title and message, so one title with two different messages takes two
    // places.
    if (std::find(m_errors.begin(), m_errors.end(), error) == m_errors.end())
        m_errors.push_back(error);
}

GameError ErrorsToShow::Dequeue()
{
    if (m_errors.empty())
        throw std::logic_error("No error to show");
    GameError error = std::move(m_errors.front());
    m_errors.pop_front();
    return error;
}
} // namespace Zarnith
