#pragma once
#include <string>

#include <httplib.h>

namespace Zarnith::Server
{
// The routes and handlers of an HTTP server, answering whole requests handed to it in memory on the
// caller's thread: the gate in front has read them within its limits already, so a request costs
// no second socket, thread or wake-up.
class InlineHttpServer : public httplib::Server
{
public:
    // The answer (head and body) to one whole HTTP/1.1 request with a Content-Length; empty when
    // none was written.
    std::string Answer(const std::string& request);
};
} // namespace Zarnith::Server
