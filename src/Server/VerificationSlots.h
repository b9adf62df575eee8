#pragma once
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace Zarnith::Server
{
// How many verifications may be under way at once, for one client and in all: a handler waits for
// its verdict, so without a bound a few clients with slow replays would hold every handler.
class VerificationSlots
{
public:
    VerificationSlots(std::size_t perClient, std::size_t inAll) : m_perClient(perClient), m_inAll(inAll) {}

    // Held while a verification is under way; given back when it goes.
    class Slot
    {
    public:
        Slot(VerificationSlots& slots, std::string client) : m_slots(&slots), m_client(std::move(client)) {}
        Slot(Slot&& other) noexcept : m_slots(other.m_slots), m_client(std::move(other.m_client)) { other.m_slots = nullptr; }
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;
        Slot& operator=(Slot&&) = delete;
        ~Slot();

    private:
        VerificationSlots* m_slots;
        std::string m_client;
    };

    enum class Refusal
    {
        ClientBusy,
        ServerBusy
    };
    struct Taken
    {
        std::optional<Slot> slot;
        Refusal refusal = Refusal::ServerBusy; // when there is no slot
    };
    Taken Take(const std::string& client);

private:
    void Give(const std::string& client);

    std::size_t m_perClient;
    std::size_t m_inAll;
    std::mutex m_mutex;
    std::unordered_map<std::string, std::size_t> m_clients;
    std::size_t m_taken = 0;
};
} // namespace Zarnith::Server
