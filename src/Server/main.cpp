// zarnith-server: the leaderboard server. See the README for its command line and HTTP interface.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <pthread.h>
#include <thread>
#include <unistd.h>

#include "Server/LeaderboardServer.h"
#include "Server/QueueVerifier.h"
#include "Server/ServerOptions.h"
#include "Server/StorageFactory.h"
#include "Server/VerifyWorker.h"

// Runs the process in one of three roles: a verify worker on stdin and stdout, a verifier that
// works off the queue, or the web server. The worker branch returns before any signal setup; the
// other two run until SIGINT or SIGTERM.
int main(int argc, char** argv)
{
    using namespace Zarnith::Server;
    ServerOptions options;
    if (const auto exitCode = ServerOptions::Parse(argc, argv, options))
        return *exitCode;
    if (options.verifyWorker)
    {
        // Answers go out on the original stdout; anything else the simulation prints goes to stderr.
        const int answers = dup(STDOUT_FILENO);
        // The duplicate above must be taken first, since this call replaces descriptor 1 and a
        // stray print would otherwise land among the answers.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        return VerifyWorker::Run(STDIN_FILENO, answers);
    }

    // Writing to a closed connection or pipe then fails with an error instead of killing the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    // sigwait needs these signals blocked in every thread; a thread that left SIGTERM unblocked
    // could receive it and end the process without Stop.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr); // every thread started from here on

    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
    if (options.role == "verifier")
    {
        QueueVerifier verifier(options.storage, executable, options.workers);
        std::printf("zarnith-server: verifying the queue in PostgreSQL on %d workers\n", options.workers);
        std::fflush(stdout);
        int signal = 0;
        sigwait(&stopSignals, &signal);
        verifier.Stop();
        return 0;
    }

    std::unique_ptr<IRunStorage> storage;
    std::unique_ptr<LeaderboardServer> serving;
    std::string engine;
    try
    {
        storage = StorageFactory::Open(options.storage, options.rankIndex);
        // Read now, because the next line moves the storage into the server and leaves this
        // pointer null.
        engine = storage->EngineName();
        serving = std::make_unique<LeaderboardServer>(options, std::move(storage), executable);
    }
    catch (const StorageError& error)
    {
        std::fprintf(stderr, "zarnith-server: %s\n", error.what());
        return 1;
    }
    LeaderboardServer& server = *serving;
    const int port = server.Bind();
    if (port < 0)
    {
        std::fprintf(stderr, "zarnith-server: cannot listen on %s:%d\n", options.host.c_str(), options.port);
        return 1;
    }
    std::printf("zarnith-server: listening on http://%s:%d (storage %s, %d verifiers)\n", options.host.c_str(), port,
                engine.c_str(), options.workers);
    // Serve blocks, and a stdout that is not a terminal would hold the line in its buffer.
    std::fflush(stdout);
    // Serve occupies the main thread, so a second thread waits for the signal and calls Stop. It
    // refers to the server that main owns.
    std::thread([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    }).detach();
    return server.Serve() ? 0 : 1;
}
