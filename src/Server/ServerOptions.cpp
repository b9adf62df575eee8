/*
 * Turns the command line into a ServerOptions, or into an exit code when the process should stop
 * at once. The values already in the struct serve as defaults, since options are bound to its
 * fields and parsing overwrites those that were given. Checks on a single value hang on its
 * option, while the splitting of HOST:PORT and the rules between options follow the parse, inside
 * the same try block. Help, version and refused values all reach the one catch as exceptions.
 */
#include "Server/ServerOptions.h"

#include <thread>

#include <CLI/CLI.hpp>

#include "Platform/Desktop/BuildInfo.h"
#include "Platform/Desktop/ManPage.h"
#include "Server/TrustedProxies.h"

namespace Zarnith::Server
{
std::optional<int> ServerOptions::Parse(int argc, const char* const* argv, ServerOptions& options)
{
    CLI::App app{"zarnith-server: the leaderboard server that accepts only verified runs", "zarnith-server"};
    std::string listen = options.host + ":" + std::to_string(options.port);
    // hardware_concurrency() may return 0 when the count is unknown, and a single thread halves to
    // 0, so at least one worker is kept: 8 threads give 4, 1 gives 1. It is set before --workers
    // is added so that the help shows this figure.
    options.workers = std::max(1u, std::thread::hardware_concurrency() / 2);
    app.add_option("--listen", listen, "HOST:PORT to serve on (port 0: any free port)")->capture_default_str();
    app.add_option("--storage", options.storage, "sqlite:FILE or postgresql://user@host:port/database")->capture_default_str();
    app.add_option("--rank-index", options.rankIndex, "redis://HOST:PORT: ranks, pages and totals from Redis");
    app.add_option("--role", options.role,
                   "all: serve and verify; api: serve, verified by the queue in PostgreSQL; verifier: verify the queue")
        ->check(CLI::IsMember({"all", "api", "verifier"}))
        ->capture_default_str();
    app.add_option("--workers", options.workers, "Replays verified at once")->check(CLI::Range(1, 256))->capture_default_str();
    // The bounds are 256 and 64 << 20 = 67108864 bytes, typed std::size_t to match the field.
    app.add_option("--max-replay-bytes", options.maxReplayBytes, "Largest replay accepted")
        ->check(CLI::Range(std::size_t{256}, std::size_t{64} << 20))
        ->capture_default_str();
    app.add_option("--submissions-per-minute", options.submissionsPerMinute, "Runs one client may submit a minute")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--submission-burst", options.submissionBurst, "Runs one client may submit at once")
        ->check(CLI::Range(1.0, 1e6))
        ->capture_default_str();
    app.add_option("--requests-per-minute", options.requestsPerMinute, "Requests of any kind one client may make a minute")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--trusted-proxy", options.trustedProxies,
                   "A load balancer's address or CIDR: its X-Forwarded-For names the client (repeatable)")
        ->check(CLI::Validator(
            [](std::string& cidr) {
                try
                {
                    // A validator accepts with an empty string and refuses with any other, which
                    // becomes the error text. The object is built just to have its constructor
                    // check the value and is dropped at once; options keeps the text.
                    TrustedProxies({cidr});
                    return std::string();
                }
                catch (const std::invalid_argument& error)
                {
                    return std::string(error.what());
                }
            },
            "CIDR"));
    app.add_option("--levels-per-hour", options.levelsPerHour, "Levels one player may publish an hour")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--level-burst", options.levelBurst, "Levels one player may publish at once")
        ->check(CLI::Range(1.0, 1e6))
        ->capture_default_str();
    app.add_option("--levels-per-player", options.levelsPerPlayer, "Shared levels one player may have")
        ->check(CLI::Range(1, 1000000))
        ->capture_default_str();
    app.add_flag("--verify-worker", options.verifyWorker, "Internal: verify replays from stdin (the server starts these)");
    app.set_version_flag("--version", Engine::BuildInfo::VersionLine("zarnith-server"), "Print the version and quit");
    Engine::ManPage::AddFlag(
        app, {"zarnith-server", 8, "the Zarnith leaderboard server that accepts only verified runs",
              "Keeps the online leaderboards of Zarnith. A submitted run is stored only after the server has played "
              "its replay again with the game's own simulation, to the score and state hash the replay "
              "claims.\n\nSIGINT or SIGTERM stops the server.",
              {{"Files", "The package's systemd unit zarnith-server.service runs it as a user of its own with its "
                         "database in /var/lib/zarnith-server."},
               {"See also", "zarnith(6)"}}});
    try
    {
        app.parse(argc, argv);
        // The last colon parts host from port, since an IPv6 host has colons of its own:
        // "[::1]:8080" splits into "[::1]" and "8080", and the brackets then come off to leave
        // "::1".
        const std::size_t colon = listen.rfind(':');
        if (colon == std::string::npos || colon == 0)
            throw CLI::ValidationError("--listen", "must be HOST:PORT, found " + listen);
        options.host = listen.substr(0, colon);
        if (options.host.size() > 2 && options.host.front() == '[' && options.host.back() == ']')
            options.host = options.host.substr(1, options.host.size() - 2);
        const std::string port = listen.substr(colon + 1);
        // The tests before std::stoi keep it from throwing: it sees one to five digits, so at most
        // 99999, which the range test then refuses. "host:" fails as an empty port.
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(port) > 65535)
            throw CLI::ValidationError("--listen", "the port must be a number from 0 to 65535, found " + port);
        options.port = std::stoi(port);
        if (options.storage.rfind("sqlite:", 0) != 0 && options.storage.rfind("postgresql://", 0) != 0 &&
            options.storage.rfind("postgres://", 0) != 0)
            throw CLI::ValidationError("--storage", "must start with sqlite: or postgresql://");
        // This holds for defaults too: --role api alone is refused, because the default storage is
        // a SQLite file.
        if (options.role != "all" && options.storage.rfind("sqlite:", 0) == 0)
            throw CLI::ValidationError("--role", "api and verifier share their queue in PostgreSQL: --storage postgresql://...");
    }
    catch (const CLI::ParseError& error)
    {
        // Help and version requests are ParseErrors as well: exit prints their text and returns 0,
        // and for a real error it prints the message and returns a nonzero code. Some fields of
        // options may have changed by then.
        return app.exit(error);
    }
    return std::nullopt;
}
} // namespace Zarnith::Server
