#pragma once
#include <chrono>
#include <future>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Zarnith::Server
{
struct Verdict
{
    enum class Status
    {
        Matches,
        Mismatch,
        Damaged,
        OtherVersion,
        Failed, // the verifier crashed or took too long
        Busy    // it waited in the queue for longer than it may
    };
    Status status = Status::Failed;
    std::string message;
    nlohmann::ordered_json report;
};

// Where a server sends replays to be played again: its own verifier processes, or a queue that
// verifiers on other machines take from.
class IVerifier
{
public:
    virtual ~IVerifier() = default;
    // None when too many wait already: the caller answers "busy". The verifier gets `timeout` for it.
    virtual std::optional<std::future<Verdict>> Submit(std::string replay, std::chrono::milliseconds timeout) = 0;
    // How long a caller may wait for the verdict of a replay given `timeout`.
    virtual std::chrono::milliseconds LongestAnswer(std::chrono::milliseconds timeout) const = 0;
};
} // namespace Zarnith::Server
