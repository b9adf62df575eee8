#include "App/QuitSignals.h"

#include <csignal>

#include "Platform/Engine/Application.h"

namespace Zarnith
{
namespace
{
void OnQuitSignal(int signal)
{
    Engine::Application::RequestQuitBySignal(signal);
    std::signal(signal, SIG_DFL); // one more and the process ends without waiting
}
} // namespace

void QuitSignals::Install()
{
    struct sigaction action{};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM})
        sigaction(signal, &action, nullptr);
}
} // namespace Zarnith
