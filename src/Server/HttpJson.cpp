/*
 * Writes the JSON answers of the routes and reads their numeric query parameters. Nothing is
 * shared between calls, so handlers on several threads may use it at once.
 */
#include "Server/HttpJson.h"

#include <chrono>
#include <ctime>

#include <httplib.h>

namespace Zarnith::Server
{
void HttpJson::Answer(httplib::Response& response, int status, const Json& body)
{
    response.status = status;
    // A message may quote the client's bytes, which need not be UTF-8.
    response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

void HttpJson::Refuse(httplib::Response& response, int status, const std::string& message)
{
    Answer(response, status, Json{{"error", message}});
}

std::string HttpJson::UtcNow()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    // Fills the caller's own struct, where gmtime would hand the handler threads one static buffer
    // to share.
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

std::optional<std::int64_t> HttpJson::Number(const httplib::Request& request, const char* key, std::int64_t fallback,
                                             std::int64_t low, std::int64_t high)
{
    if (!request.has_param(key))
        return fallback;
    const std::string text = request.get_param_value(key);
    // Digits only, so "-1", "1e3" and an empty value are malformed. At most twelve digits stay far
    // below the limit of 64 bits, so stoll cannot throw.
    if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const std::int64_t value = std::stoll(text);
    if (value < low || value > high)
        return std::nullopt;
    return value;
}
} // namespace Zarnith::Server
