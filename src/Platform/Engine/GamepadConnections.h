#pragma once
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Event.h"

namespace Engine
{
// Which pads are plugged in, as the platform reports them (or a scenario does), so the game can
// react to one that goes away mid-run.
class GamepadConnections final : public ApplicationService
{
public:
    explicit GamepadConnections(Application&) {}

    int Count() const { return m_count; }
    void ReportConnected();
    void ReportDisconnected();

    Event<> Disconnected;

private:
    int m_count = 0;
};
} // namespace Engine
