#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "Platform/Engine/Debug.h"

namespace Engine
{
// Either a value or an error text. Value is returned without a test: callers check HasError.
template <class T>
class Maybe
{
public:
    Maybe(T value) : m_value(std::move(value)) {} // NOLINT: a value converts implicitly

    // The default value and an error formatted with "{0}"-style placeholders.
    template <class... Args>
    static Maybe FromError(std::string_view format, const Args&... args)
    {
        Maybe result{T{}};
        result.m_error = Debug::Format(format, args...);
        return result;
    }

    bool HasError() const { return !m_error.empty(); }
    bool HasValue() const { return !HasError(); }
    const std::string& Error() const { return m_error; }
    const T& Value() const { return m_value; }

private:
    T m_value;
    std::string m_error;
};
} // namespace Engine
