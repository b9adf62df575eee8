/*
 * Turns one JSON object into typed values and stops at the first thing that does not fit by
 * throwing SettingsError with the file, the dotted path and the problem. A typed read goes through
 * Member, which insists on the key and records it in m_used, then checks the type before it writes
 * the target. Finish compares the object's keys with m_used, so it belongs after the last read.
 * Nested readers share the file name but keep their own m_used, so each needs its own Finish.
 */
#include "Persistence/SettingsReader.h"

#include <cmath>
#include <limits>

#include "Platform/Engine/Debug.h"

namespace Zarnith
{
// The object is held by reference, so the JSON must outlive this reader and those made by Object.
SettingsReader::SettingsReader(const Json& object, std::string path, std::shared_ptr<const std::string> file)
    : m_object(object), m_path(std::move(path)), m_file(std::move(file))
{
    if (!m_object.is_object())
        Fail(*m_file, m_path.empty() ? "(root)" : m_path, "expected an object, found " + m_object.dump());
}

std::string SettingsReader::PathOf(std::string_view key) const
{
    if (m_path.empty())
        return std::string(key);
    return m_path + "." + std::string(key);
}

void SettingsReader::Fail(const std::string& file, const std::string& path, std::string_view problem)
{
    throw SettingsError(Engine::Debug::Format("{0}: {1}: {2}", file, path, problem));
}

void SettingsReader::Fail(std::string_view key, std::string_view problem) const { Fail(*m_file, PathOf(key), problem); }

const SettingsReader::Json& SettingsReader::Member(std::string_view key)
{
    const auto it = m_object.find(key);
    if (it == m_object.end())
        Fail(key, "missing");
    // Recorded before the caller checks the type. The set keeps its own copy of the key, and
    // reading a key twice changes nothing.
    m_used.emplace(key);
    return *it;
}

void SettingsReader::Read(std::string_view key, int& value)
{
    const Json& member = Member(key);
    // The library holds parsed non-negative integers as unsigned, hence two comparisons:
    // 3000000000 fails the first and -3000000000 the second, where get<int>() alone would narrow
    // them silently.
    const bool fits = member.is_number_integer() &&
                      (member.is_number_unsigned()
                           ? member.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                           : member.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                 member.get<std::int64_t>() <= std::numeric_limits<int>::max());
    if (!fits)
        Fail(key, "expected a 32-bit integer, found " + member.dump());
    value = member.get<int>();
}

void SettingsReader::CheckRange(std::string_view key, double value, Engine::Range range) const
{
    if (!range.Contains(value))
        Fail(key, Engine::Debug::Format("must lie between {0} and {1}, found {2}", range.minimum, range.maximum, value));
}

void SettingsReader::Read(std::string_view key, int& value, Engine::Range range)
{
    // The target is written before the range is checked, so it already holds the refused value
    // when CheckRange throws.
    Read(key, value);
    CheckRange(key, value, range);
}

void SettingsReader::Read(std::string_view key, float& value, Engine::Range range)
{
    Read(key, value);
    CheckRange(key, value, range);
}

void SettingsReader::Read(std::string_view key, float& value)
{
    const Json& member = Member(key);
    if (!member.is_number() || !std::isfinite(member.get<double>()))
        Fail(key, "expected a number, found " + member.dump());
    value = member.get<float>();
}

void SettingsReader::Read(std::string_view key, bool& value)
{
    const Json& member = Member(key);
    if (!member.is_boolean())
        Fail(key, "expected true or false, found " + member.dump());
    value = member.get<bool>();
}

void SettingsReader::Read(std::string_view key, std::string& value)
{
    const Json& member = Member(key);
    if (!member.is_string())
        Fail(key, "expected a string, found " + member.dump());
    value = member.get<std::string>();
}

void SettingsReader::Read(std::string_view key, Engine::Color& value)
{
    const Json& member = Member(key);
    const auto component = [&](std::size_t i) {
        const Json& c = member[i];
        if (!c.is_number() || c.get<double>() < 0.0 || c.get<double>() > 1.0)
            Fail(key, "expected a colour [r, g, b, a] of numbers from 0 to 1, found " + member.dump());
        return c.get<float>();
    };
    // Checked before component runs, because indexing a const JSON array past its end is
    // undefined; [1, 0, 0] stops here.
    if (!member.is_array() || member.size() != 4)
        Fail(key, "expected a colour [r, g, b, a], found " + member.dump());
    value = Engine::Color(component(0), component(1), component(2), component(3));
}

SettingsReader SettingsReader::Object(std::string_view key)
{
    return SettingsReader(Member(key), PathOf(key), m_file);
}

void SettingsReader::Finish() const
{
    for (const auto& [key, value] : m_object.items())
        if (!m_used.contains(key))
            Fail(key, "unknown key");
}
} // namespace Zarnith
