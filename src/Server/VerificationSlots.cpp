/*
 * Counts the verifications under way, in all and per client, under one mutex; a Slot gives its
 * place back through Give when destroyed, so the VerificationSlots must outlive its slots.
 */
#include "Server/VerificationSlots.h"

namespace Zarnith::Server
{
VerificationSlots::Slot::~Slot()
{
    // Null after a move, so a place is given back once. Take relies on this too: its emptied
    // temporary dies while the mutex is held, and calling Give there would lock it twice.
    if (m_slots != nullptr)
        m_slots->Give(m_client);
}

VerificationSlots::Taken VerificationSlots::Take(const std::string& client)
{
    std::lock_guard lock(m_mutex);
    if (m_taken >= m_inAll)
        return Taken{std::nullopt, Refusal::ServerBusy};
    std::size_t& mine = m_clients[client];
    if (mine >= m_perClient)
        return Taken{std::nullopt, Refusal::ClientBusy};
    ++mine;
    ++m_taken;
    return Taken{Slot(*this, client), Refusal::ServerBusy};
}

void VerificationSlots::Give(const std::string& client)
{
    std::lock_guard lock(m_mutex);
    --m_taken;
    // Clients without a slot are dropped, so the map does not grow with every client ever seen.
    if (const auto found = m_clients.find(client); found != m_clients.end() && --found->second == 0)
        m_clients.erase(found);
}
} // namespace Zarnith::Server
