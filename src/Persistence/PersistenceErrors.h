#pragma once
#include <stdexcept>

namespace Moltrask::Persistence
{
// A file could not be read or written; the message names the file and the cause.
class IOException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class FileNotFoundException : public IOException
{
public:
    using IOException::IOException;
};

// A file exists but could not be read (a failing disk, a permission). It is not damaged: it must
// be left as it is and read again later, never replaced.
class UnreadableFileException : public IOException
{
public:
    using IOException::IOException;
};

// An object could not be turned into JSON; nothing was written.
class SerializationException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
} // namespace Moltrask::Persistence
