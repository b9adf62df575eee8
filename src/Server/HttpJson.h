#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace httplib
{
struct Request;
struct Response;
} // namespace httplib

namespace Zarnith::Server
{
// What every route of the server answers with: JSON bodies, errors as {"error": "..."}.
class HttpJson
{
public:
    using Json = nlohmann::ordered_json;

    static void Answer(httplib::Response& response, int status, const Json& body);
    static void Refuse(httplib::Response& response, int status, const std::string& message);
    // A query number in [low, high]; the fallback when it is missing, none when it is malformed.
    static std::optional<std::int64_t> Number(const httplib::Request& request, const char* key, std::int64_t fallback,
                                              std::int64_t low, std::int64_t high);
    // The server's time of storing, ISO 8601 in UTC to the second.
    static std::string UtcNow();
};
} // namespace Zarnith::Server
