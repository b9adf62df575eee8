/*
 * Keeps preferences in a sorted map that is filled from a JSON file on construction and written
 * back whole after each change. Getters read only the map; setters and deletion change it first
 * and then go through Write, which decides whether the disk may be touched. Load sorts files into
 * missing, unreadable, damaged and partly damaged, and clears the writable flag when a file it
 * could not use is still in place. The file system object is held by reference and must outlive
 * the store.
 */
#include "Platform/Engine/Preferences/PreferenceStore.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Paths.h"

namespace Engine
{
namespace
{
bool FitsInt(const nlohmann::json& value)
{
    // Unsigned values are compared as unsigned first, since one above the signed 64-bit range
    // would turn negative in the conversion below and could seem to fit.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}
} // namespace

PreferenceStore::PreferenceStore(Application&) : PreferenceStore(Paths::ConfigFolder() / kFileName, FileSystem::Default()) {}

PreferenceStore::PreferenceStore(std::filesystem::path file, FileSystem& files) : m_file(std::move(file)), m_files(files)
{
    Load();
}

template <class T>
const T* PreferenceStore::Find(std::string_view key) const
{
    // Null covers both a missing key and a value of another type, so HasKey can be true while a
    // getter still returns its default. Numbers are not converted: an int 3 is not found by
    // GetFloat.
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const
{
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const
{
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

bool PreferenceStore::SetInt(std::string_view key, int value) { return Set(key, value); }
bool PreferenceStore::SetFloat(std::string_view key, float value)
{
    // JSON has no NaN or infinity: storing one would damage the whole file.
    if (!std::isfinite(value))
    {
        Debug::LogError("PreferenceStore: refusing to store {0} under \"{1}\"", value, key);
        return false;
    }
    return Set(key, value);
}
bool PreferenceStore::SetString(std::string_view key, std::string_view value) { return Set(key, std::string(value)); }

bool PreferenceStore::Set(std::string_view key, Value value)
{
    // An existing entry is replaced even if its type differs. The map changes before the write, so
    // a failed save still leaves the new value for this run.
    if (auto found = m_values.find(key); found != m_values.end())
        found->second = std::move(value);
    else
        m_values.emplace(std::string(key), std::move(value));
    return Write();
}

bool PreferenceStore::DeleteKey(std::string_view key)
{
    const auto found = m_values.find(key);
    // Deleting an absent key succeeds without a write, even when the file cannot be saved.
    if (found == m_values.end())
        return true;
    m_values.erase(found);
    return Write();
}

void PreferenceStore::Load()
{
    const ReadResult read = m_files.Read(m_file, kLimits.maxBytes);
    // No file yet is the normal first start: the store stays empty and writable.
    if (read.status == ReadResult::Status::Missing)
        return;
    if (read.status == ReadResult::Status::Failed)
    {
        // The contents are unknown here, so saving is blocked to keep defaults from replacing
        // them.
        m_writable = false;
        Debug::LogError("PreferenceStore: cannot read {0} ({1}); preferences are defaults and will not be saved",
                        m_file.string(), read.error);
        return;
    }
    std::string problem;
    std::vector<std::string> refusedKeys;
    try
    {
        if (read.status == ReadResult::Status::TooLarge)
            throw std::runtime_error(read.error);
        // Size and limits are checked before parsing, so oversized text never reaches the parser.
        if (const std::string excess = kLimits.Check(read.data); !excess.empty())
            throw std::runtime_error("the text is " + excess);
        const nlohmann::json root = nlohmann::json::parse(read.data);
        if (!root.is_object())
            throw std::runtime_error("the root is not an object");
        for (const auto& [key, value] : root.items())
        {
            // An integer outside the int range, such as 2147483648, matches no branch and ends in
            // the throw, which rejects the whole file. A float such as 1e39, which becomes
            // infinite as a float, only costs its own key.
            if (value.is_number_integer() && FitsInt(value))
                m_values.emplace(key, value.get<int>());
            else if (value.is_number_float() && std::isfinite(static_cast<float>(value.get<double>())))
                m_values.emplace(key, value.get<float>());
            else if (value.is_number_float())
                refusedKeys.push_back(key);
            else if (value.is_string())
                m_values.emplace(key, value.get<std::string>());
            else
                throw std::runtime_error("the value of \"" + key + "\" is not an int, a float or a string");
        }
        if (refusedKeys.empty())
            return;
    }
    catch (const std::exception& exception)
    {
        problem = exception.what();
        // Entries read before the error are dropped too, so a rejected file never leaves a partial
        // set of values.
        m_values.clear();
    }
    // Reached with either a problem text, meaning the whole file was rejected, or an empty one,
    // meaning only some floats were refused. The file must be moved before any write takes its
    // place.
    const std::optional<std::filesystem::path> aside = m_files.MoveAside(m_file, "damaged");
    if (!aside)
    {
        m_writable = false;
        Debug::LogError("PreferenceStore: {0} is damaged ({1}) and cannot be moved aside; preferences will not be saved",
                        m_file.string(), problem.empty() ? "a float out of range" : problem);
        return;
    }
    if (problem.empty())
    {
        for (const std::string& key : refusedKeys)
            Debug::LogWarning("PreferenceStore: {0} is damaged: the float under \"{1}\" is out of range and is dropped; "
                              "the file was kept as {2}, the other preferences stay",
                              m_file.string(), key, aside->string());
        // Saves the surviving keys at once, since the original file has just been moved away.
        Write();
        return;
    }
    Debug::LogWarning("PreferenceStore: {0} is damaged ({1}); kept as {2}, using defaults", m_file.string(), problem,
                      aside->string());
}

bool PreferenceStore::Write()
{
    // Tested before the writable flag, so changes kept in memory report success even when the file
    // is blocked.
    if (m_inMemory)
        return true;
    if (!m_writable)
    {
        Debug::LogError("PreferenceStore: not saving {0}, the file there could not be read", m_file.string());
        return false;
    }
    nlohmann::json root = nlohmann::json::object();
    // Each value is stored with its own type. The JSON library writes a float 3 as 3.0, so it
    // loads again as a float and not as an int.
    for (const auto& entry : m_values)
        std::visit([&root, &entry](const auto& v) { root[entry.first] = v; }, entry.second);
    const WriteResult result = m_files.WriteAtomic(m_file, root.dump(2) + "\n");
    if (!result)
        Debug::LogError("PreferenceStore: could not save {0}: {1}", m_file.string(), result.error);
    return result.ok;
}
} // namespace Engine
