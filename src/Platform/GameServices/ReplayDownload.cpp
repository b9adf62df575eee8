/*
 * Fetches one replay with a blocking GET and gathers the body piece by piece under a size cap.
 * Each way to fail becomes an error text of its own, and a body is returned only with status 200.
 */
#include "Platform/GameServices/ReplayDownload.h"

#include <regex>

#include <httplib.h>

namespace Zarnith
{
Engine::Maybe<std::string> ReplayDownload::Fetch(const std::string& serverUrl, const std::string& runId)
{
    using Answer = Engine::Maybe<std::string>;
    // The id goes into the request's path: only a run id of the server's own form is asked for.
    if (!std::regex_match(runId, std::regex("[0-9a-f]{32}")))
        return Answer::FromError("This row has no replay");
    httplib::Client client(serverUrl);
    client.set_connection_timeout(3, 0);
    client.set_read_timeout(20, 0);
    client.set_write_timeout(10, 0);
    std::string body;
    bool tooLong = false;
    // Returning false from the receiver cancels the request, which leaves result without a
    // response. That is why tooLong is tested first below; otherwise an oversized replay would be
    // reported as an unreachable server.
    const httplib::Result result = client.Get("/v1/runs/" + runId + "/replay", [&](const char* data, std::size_t length) {
        tooLong = body.size() + length > kLongestReplay;
        if (!tooLong)
            body.append(data, length);
        return !tooLong;
    });
    if (tooLong)
        return Answer::FromError("The replay is larger than this game accepts");
    if (!result)
        return Answer::FromError("The leaderboard server cannot be reached");
    if (result->status == 404)
        return Answer::FromError("The leaderboard server no longer keeps this replay");
    if (result->status != 200)
        return Answer::FromError("The leaderboard server did not send the replay (status {0})", result->status);
    return body;
}
} // namespace Zarnith
