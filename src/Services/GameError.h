#pragma once
#include <string>

namespace Zarnith
{
// A problem the player must know about: a title and a message for the error popup.
class GameError
{
public:
    GameError() = default;
    GameError(std::string title, std::string message) : m_title(std::move(title)), m_message(std::move(message)) {}

    const std::string& Title() const { return m_title; }
    const std::string& Message() const { return m_message; }
    bool operator==(const GameError&) const = default;

    static const GameError ConnectionError;
    static const GameError DailyLoginError;

private:
    std::string m_title;
    std::string m_message;
};

inline const GameError GameError::ConnectionError{"Connection error",
                                                  "Internet connection failed, please check your connectivity"};
inline const GameError GameError::DailyLoginError{"Daily login", "Daily login failed, please check your connectivity"};
} // namespace Zarnith
