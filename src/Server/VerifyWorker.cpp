/*
 * Answers requests one after another over a pair of file descriptors. Run reads a message, Answer
 * turns it into a JSON verdict by either replaying a run or having the bot try a level, and Run
 * writes that verdict before it reads again. A request that cannot be parsed or played becomes a
 * verdict too, so it does not end the loop.
 */
#include "Server/VerifyWorker.h"

#include "Harnesses/LevelProver.h"
#include "Harnesses/ReplayVerifier.h"
#include "Platform/Engine/Debug.h"
#include "Server/VerifierProcess.h"

namespace Zarnith::Server
{
namespace
{
using Json = ReplayVerifier::Json;

Json Answer(const ReplayVerifier& verifier, std::string_view request)
{
    try
    {
        const std::string_view level = VerifyWorker::kLevelRequest;
        // The prefix includes its line break, so a request that begins with "level" but lacks the
        // break is parsed as a replay.
        if (request.starts_with(level))
        {
            const LevelProver::Outcome proof = LevelProver::Prove(LevelFile::Parse(request.substr(level.size())));
            return Json{{"status", proof.beaten ? "matches" : "mismatch"}, {"message", proof.reason}, {"report", proof.report}};
        }
        const ReplayVerifier::Outcome outcome = verifier.Verify(Replay::Parse(request));
        return Json{{"status", outcome.matches ? "matches" : "mismatch"}, {"message", outcome.mismatch}, {"report", outcome.report}};
    }
    catch (const ReplayError& error)
    {
        // The answers for errors carry no "report" key, unlike the two verdicts above.
        return Json{{"status", error.GetKind() == ReplayError::Kind::OtherVersion ? "otherVersion" : "damaged"},
                    {"message", error.what()}};
    }
    catch (const LevelFileError& error)
    {
        return Json{{"status", "damaged"}, {"message", error.what()}};
    }
    catch (const ScenarioError& error)
    {
        return Json{{"status", "damaged"}, {"message", error.what()}};
    }
}
} // namespace

int VerifyWorker::Run(int in, int out)
{
    Engine::Debug::SetEcho(false);
    const ReplayVerifier verifier;
    // The end of input leaves the loop with 0; an answer that cannot be written ends it with 1.
    while (const std::optional<std::string> request = VerifierProcess::ReadMessage(in, std::nullopt))
        if (!VerifierProcess::WriteMessage(out, Answer(verifier, *request).dump()))
            return 1;
    return 0;
}
} // namespace Zarnith::Server
