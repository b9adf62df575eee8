#pragma once
#include <memory>
#include <string>

#include "Platform/Engine/TemporaryFolder.h"
#include "Support/BackgroundProcess.h"

namespace TestSupport
{
// A redis-server of its own on a free loopback port, keeping nothing on disk; stopped when this goes.
class TemporaryRedis
{
public:
    TemporaryRedis();

    // Empty when the server did not start; Problem() says why.
    const std::string& Url() const { return m_url; }
    const std::string& Problem() const { return m_problem; }
    int Port() const { return m_port; }

private:
    Engine::TemporaryFolder m_folder;
    std::unique_ptr<BackgroundProcess> m_server;
    int m_port = -1;
    std::string m_url;
    std::string m_problem;
};
} // namespace TestSupport
