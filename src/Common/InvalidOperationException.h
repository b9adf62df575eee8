#pragma once
#include <stdexcept>

namespace Moltrask
{
// A call that the object's present state does not allow; the message says which contract broke.
class InvalidOperationException : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};
} // namespace Moltrask
