/*
 * Runs httplib's request processing on strings in place of a socket. The stream hands out the
 * request from a moving position and appends what the server writes to the answer; both live for
 * one call, on the caller's thread.
 */
#include "Server/InlineHttpServer.h"

#include <cstring>

namespace Zarnith::Server
{
namespace
{
// A request read from a string, its answer written into another.
class MemoryStream final : public httplib::Stream
{
public:
    MemoryStream(const std::string& request, std::string& answer) : m_request(request), m_answer(answer) {}

    bool is_readable() const override { return m_read < m_request.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override
    {
        // Once all is read the count is 0, which reads like a connection the peer has closed.
        const std::size_t count = std::min(size, m_request.size() - m_read);
        std::memcpy(ptr, m_request.data() + m_read, count);
        m_read += count;
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* ptr, size_t size) override
    {
        m_answer.append(ptr, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return INVALID_SOCKET; }

private:
    // Both strings are held by reference and must outlive the stream, as they do in Answer.
    const std::string& m_request;
    std::size_t m_read = 0;
    std::string& m_answer;
};
} // namespace

std::string InlineHttpServer::Answer(const std::string& request)
{
    std::string answer;
    MemoryStream stream(request, answer);
    bool closed = false;
    // "Closing" spares the keep-alive header, which the gate replaces with its own anyway.
    process_request(stream, true, closed, nullptr);
    return answer;
}
} // namespace Zarnith::Server
