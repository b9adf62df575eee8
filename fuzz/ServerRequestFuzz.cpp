// Any bytes as what a client sends the server's gate, and as an X-Forwarded-For header: the gate
// hands on only whole HTTP/1.1 requests, answers only whole HTTP responses (or nothing), within
// its limits, and ends the connection; the client named is the peer or an address the header holds.
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "Server/RequestGate.h"
#include "Server/TrustedProxies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Zarnith::Server;
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    static const TrustedProxies proxies({"10.0.0.0/8", "::1/128"});
    const std::string client = proxies.ClientOf("10.1.2.3", input);
    if (client != "10.1.2.3" && input.find(client) == std::string_view::npos)
        std::abort();

    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0)
        return 0;
    std::string answers;
    std::thread peer([&] {
        // The client's side: everything at once, then the end of its stream; then what comes back.
        std::size_t sent = 0;
        while (sent < input.size())
        {
            const ssize_t put = send(pair[1], input.data() + sent, input.size() - sent, MSG_NOSIGNAL);
            if (put <= 0)
                break;
            sent += static_cast<std::size_t>(put);
        }
        shutdown(pair[1], SHUT_WR);
        char block[4096];
        for (ssize_t got; (got = recv(pair[1], block, sizeof block, 0)) > 0;)
            answers.append(block, static_cast<std::size_t>(got));
    });
    RequestGate::Limits limits;
    limits.head = std::chrono::milliseconds(200);
    limits.bodyBytes = 4096;
    limits.headBytes = 1024;
    limits.headLines = 16;
    limits.write = std::chrono::milliseconds(200);
    // Behind it, a server that answers every other request and cannot answer the rest (503).
    int handed = 0;
    const RequestGate::Answerer answer = [&handed](const std::string& request) -> std::string {
        const std::string head = request.substr(0, request.find("\r\n\r\n"));
        if (head.size() == request.size() || head.find(" HTTP/1.1\r\n") == std::string::npos ||
            head.find("\r\ncontent-length: ") != std::string::npos)
            std::abort();
        return ++handed % 2 == 0 ? std::string() : "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    };
    RequestGate::Converse(limits, answer, pair[0], "127.0.0.1");
    shutdown(pair[0], SHUT_RDWR);
    peer.join();
    close(pair[0]);
    close(pair[1]);
    if (!answers.empty() && answers.rfind("HTTP/1.1 ", 0) != 0)
        std::abort();
    return 0;
}
