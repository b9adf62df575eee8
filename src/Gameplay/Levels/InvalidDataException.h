#pragma once
#include <stdexcept>
#include <string>

namespace Zarnith
{
// Malformed content: a level text that cannot be read.
class InvalidDataException : public std::runtime_error
{
public:
    explicit InvalidDataException(const std::string& message) : std::runtime_error(message) {}
};
} // namespace Zarnith
