#pragma once
#include <stdexcept>
#include <string>

namespace Engine
{
// A binding that cannot be resolved: missing, ambiguous, circular or impossible to construct.
class ResolveException : public std::runtime_error
{
public:
    explicit ResolveException(const std::string& message) : std::runtime_error(message) {}
};
} // namespace Engine
