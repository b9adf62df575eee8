#include "Server/VerifyWorker.h"

#include "Harnesses/ReplayVerifier.h"
#include "Platform/Engine/Debug.h"
#include "Server/VerifierProcess.h"

namespace Zarnith::Server
{
int VerifyWorker::Run(int in, int out)
{
    using Json = ReplayVerifier::Json;
    Engine::Debug::SetEcho(false);
    const ReplayVerifier verifier;
    while (const std::optional<std::string> request = VerifierProcess::ReadMessage(in, std::nullopt))
    {
        Json verdict;
        try
        {
            const ReplayVerifier::Outcome outcome = verifier.Verify(Replay::Parse(*request));
            verdict = Json{{"status", outcome.matches ? "matches" : "mismatch"},
                           {"message", outcome.mismatch},
                           {"report", outcome.report}};
        }
        catch (const ReplayError& error)
        {
            verdict = Json{{"status", error.GetKind() == ReplayError::Kind::OtherVersion ? "otherVersion" : "damaged"},
                           {"message", error.what()}};
        }
        catch (const ScenarioError& error)
        {
            verdict = Json{{"status", "damaged"}, {"message", error.what()}};
        }
        if (!VerifierProcess::WriteMessage(out, verdict.dump()))
            return 1;
    }
    return 0;
}
} // namespace Zarnith::Server
