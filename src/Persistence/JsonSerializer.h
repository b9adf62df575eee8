#pragma once
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "Platform/Engine/JsonLimits.h"

namespace Moltrask::Persistence
{
// The JSON object serializer of the state managers. Objects are ordered JSON (members keep the
// order their type writes them in). Its own metadata members ("ref", "id", "type", "version",
// "content") carry a configurable prefix; an object whose members would collide with them cannot
// be written, and metadata members are dropped before an object is read.
class JsonSerializer
{
public:
    using Document = nlohmann::ordered_json;
    static constexpr std::array<std::string_view, 5> kReservedNames{"ref", "id", "type", "version", "content"};
    // A stored object is a few kilobytes and a few levels deep.
    static constexpr Engine::JsonLimits kLimits{4u << 20, 32};

    static const std::string& ReservedKeyPrefix() { return s_reservedKeyPrefix; }
    static void SetReservedKeyPrefix(std::string prefix) { s_reservedKeyPrefix = std::move(prefix); }
    static bool IsReservedKey(std::string_view key);

    // Checks a document for reserved keys and prints it pretty; throws SerializationException.
    std::string Print(const Document& document) const;
    // Parses text; throws nlohmann::json::parse_error, or SerializationException for a text over
    // kLimits. Metadata members are removed.
    Document Parse(std::string_view text) const;

private:
    static void CheckReserved(const Document& document, const std::string& where);
    static void StripReserved(Document& document);

    static inline std::string s_reservedKeyPrefix = "$";
};
} // namespace Moltrask::Persistence
