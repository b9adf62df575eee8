#pragma once
#include <deque>

#include "Services/GameError.h"

namespace Zarnith
{
// The errors waiting to be shown, first in first out; an error already waiting is not queued twice.
class ErrorsToShow
{
public:
    void Enqueue(const GameError& error);
    // The oldest waiting error; throws std::logic_error when none waits.
    GameError Dequeue();
    bool HasErrors() const { return !m_errors.empty(); }
    int Count() const { return static_cast<int>(m_errors.size()); }
    const std::deque<GameError>& Pending() const { return m_errors; }

private:
    std::deque<GameError> m_errors;
};
} // namespace Zarnith
