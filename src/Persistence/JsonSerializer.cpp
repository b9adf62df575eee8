/*
 * Prints documents as JSON text and parses them back, keeping the serializer's metadata names
 * apart from the members of stored objects. Writing refuses a document that uses such a name at
 * any depth, while reading removes them at any depth. Both directions rest on IsReservedKey and
 * its static prefix, so changing the prefix affects both at once.
 */
#include "Persistence/JsonSerializer.h"

#include <vector>

#include "Persistence/PersistenceErrors.h"
#include "Platform/Engine/Debug.h"

namespace Moltrask::Persistence
{
bool JsonSerializer::IsReservedKey(std::string_view key)
{
    if (!key.starts_with(s_reservedKeyPrefix))
        return false;
    // The rest of the key must match a name exactly: with the prefix $, $id is reserved but id and
    // $ids are not.
    const std::string_view name = key.substr(s_reservedKeyPrefix.size());
    for (std::string_view reserved : kReservedNames)
        if (name == reserved)
            return true;
    return false;
}

void JsonSerializer::CheckReserved(const Document& document, const std::string& where)
{
    if (document.is_object())
    {
        for (const auto& [key, value] : document.items())
        {
            if (IsReservedKey(key))
                throw SerializationException(
                    Engine::Debug::Format("Member {0} of {1} collides with a reserved key of the serializer", key, where));
            // The path grows with the recursion, so an $id inside an element of levels is reported
            // as a member of "the object.levels[]".
            CheckReserved(value, where + "." + key);
        }
    }
    else if (document.is_array())
    {
        for (const auto& element : document)
            CheckReserved(element, where + "[]");
    }
}

void JsonSerializer::StripReserved(Document& document)
{
    if (document.is_object())
    {
        // Keys are gathered first and erased after the loop, because erasing from an object while
        // iterating over it invalidates the iterators.
        std::vector<std::string> reserved;
        for (auto& [key, value] : document.items())
        {
            if (IsReservedKey(key))
                reserved.push_back(key);
            else
                StripReserved(value);
        }
        for (const std::string& key : reserved)
            document.erase(key);
    }
    else if (document.is_array())
    {
        for (auto& element : document)
            StripReserved(element);
    }
}

std::string JsonSerializer::Print(const Document& document) const
{
    CheckReserved(document, "the object");
    return document.dump(4);
}

JsonSerializer::Document JsonSerializer::Parse(std::string_view text) const
{
    // The limits come first, so a text over them never reaches the parser.
    if (const std::string excess = kLimits.Check(text); !excess.empty())
        throw SerializationException("The text is " + excess);
    Document document = Document::parse(text);
    StripReserved(document);
    return document;
}
} // namespace Moltrask::Persistence
