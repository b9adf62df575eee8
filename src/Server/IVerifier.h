#pragma once
#include <chrono>
#include <future>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Zarnith::Server
{
// The longest one replay may take to play again.
inline constexpr std::chrono::seconds kVerifyTimeout{60};

struct Verdict
{
    enum class Status
    {
        Matches,
        Mismatch,
        Damaged,
        OtherVersion,
        Failed // the verifier crashed or took too long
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
    // None when too many wait already: the caller answers "busy".
    virtual std::optional<std::future<Verdict>> Submit(std::string replay) = 0;
};
} // namespace Zarnith::Server
