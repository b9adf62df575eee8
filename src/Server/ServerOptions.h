#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Zarnith::Server
{
// What `zarnith-server` was asked for on its command line.
struct ServerOptions
{
    std::string host = "127.0.0.1";
    int port = 8080; // 0: any free port (the one taken is printed)
    std::string storage = "sqlite:zarnith-server.sqlite";
    std::string rankIndex; // "redis://HOST:PORT", or empty for none
    std::string role = "all"; // "all", "api" (verification through the queue) or "verifier" (the queue, no HTTP)
    int workers = 2;
    std::size_t maxReplayBytes = 1u << 20;
    double submissionsPerMinute = 30.0;
    double submissionBurst = 10.0;
    double requestsPerMinute = 6000.0; // every request, reads included
    std::vector<std::string> trustedProxies; // CIDRs whose X-Forwarded-For names the client
    double levelsPerHour = 10.0; // levels one player may publish (each costs a run of the bot)
    double levelBurst = 3.0;
    int levelsPerPlayer = 50;    // shared and not removed
    bool verifyWorker = false;

    // On --help or a usage error it prints and returns the exit code to leave with.
    static std::optional<int> Parse(int argc, const char* const* argv, ServerOptions& options);
};
} // namespace Zarnith::Server
