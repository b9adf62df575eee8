/*
 * Turns small stored indices into clock names through a static pointer to the newest list.
 * Constructing or moving into a list makes it current. Loading appends the file's names after the
 * initial "null" entry, so ["A", "B"] gives A index 1 and B index 2.
 */
#include "TimeManagement/TimeNames.h"

#include <algorithm>
#include <stdexcept>

namespace Moltrask::TimeManagement
{
TimeNames* TimeNames::s_instance = nullptr;

TimeNames::TimeNames() : m_names{std::string(kNull)} { s_instance = this; }

TimeNames::~TimeNames()
{
    // An older list destroyed later must not clear the pointer to a newer one.
    if (s_instance == this)
        s_instance = nullptr;
}

TimeNames::TimeNames(TimeNames&& other) noexcept : m_names(std::move(other.m_names))
{
    s_instance = this;
    // Keeps entry 0 present in the list moved from.
    other.m_names = {std::string(kNull)};
}

TimeNames& TimeNames::operator=(TimeNames&& other) noexcept
{
    m_names = std::move(other.m_names);
    other.m_names = {std::string(kNull)};
    s_instance = this;
    return *this;
}

std::string_view TimeNames::GetName(int nameIndex)
{
    if (s_instance == nullptr || nameIndex < 0 || nameIndex >= static_cast<int>(s_instance->m_names.size()))
        return kNull;
    // The returned view points into the list: don't hold it across Add or past the list's life.
    return s_instance->m_names[static_cast<std::size_t>(nameIndex)];
}

bool TimeNames::Add(std::string_view fullName)
{
    // A refused duplicate keeps its first index.
    if (std::find(m_names.begin(), m_names.end(), fullName) != m_names.end())
        return false;
    m_names.emplace_back(fullName);
    return true;
}

void from_json(const nlohmann::ordered_json& json, TimeNames& names)
{
    if (!json.is_array())
        throw std::invalid_argument("TimeNames: expected a JSON array of clock names");
    for (std::size_t i = 0; i < json.size(); ++i)
    {
        if (!json[i].is_string())
            throw std::invalid_argument("TimeNames: entry " + std::to_string(i) + " is not a string");
        // Appended as they stand: the position in the file is the index stored references use.
        names.m_names.push_back(json[i].get<std::string>());
    }
}

void to_json(nlohmann::ordered_json& json, const TimeNames& names) { json = names.Names(); }
} // namespace Moltrask::TimeManagement
