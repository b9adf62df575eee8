/*
 * Counts connected pads, never below zero, and announces each reported disconnection.
 */
#include "Platform/Engine/GamepadConnections.h"

namespace Engine
{
void GamepadConnections::ReportConnected() { ++m_count; }

void GamepadConnections::ReportDisconnected()
{
    if (m_count > 0)
        --m_count;
    // Raised after the count changes, so handlers read the new number.
    Disconnected.Raise();
}
} // namespace Engine
