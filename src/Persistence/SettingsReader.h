#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "Platform/Engine/Math.h"

namespace Zarnith
{
// Designer data that cannot be used; the message names the file and the key.
class SettingsError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

template <class Enum>
using EnumNames = std::span<const std::pair<std::string_view, Enum>>;

// Reads one JSON object of a settings file strictly: every member asked for must be present with
// the right type, and Finish() rejects the members nobody asked for.
class SettingsReader
{
public:
    using Json = nlohmann::ordered_json;

    SettingsReader(const Json& object, std::string path, std::shared_ptr<const std::string> file);

    bool Has(std::string_view key) const { return m_object.contains(key); }
    const Json& Member(std::string_view key); // required, of any type
    void Read(std::string_view key, int& value);
    void Read(std::string_view key, float& value);
    // The same, and the value must lie in the range.
    void Read(std::string_view key, int& value, Engine::Range range);
    void Read(std::string_view key, float& value, Engine::Range range);
    void CheckRange(std::string_view key, double value, Engine::Range range) const;
    void Read(std::string_view key, bool& value);
    void Read(std::string_view key, std::string& value);
    void Read(std::string_view key, Engine::Color& value); // [r, g, b, a]
    template <class Enum>
    void Read(std::string_view key, Enum& value, EnumNames<Enum> names)
    {
        value = ParseEnum(Member(key), key, names);
    }
    SettingsReader Object(std::string_view key);
    void Finish() const;

    // The path of a member, for messages: "ScoreSystem.ComboStart", "Levels[2].Quest".
    std::string PathOf(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;
    [[noreturn]] static void Fail(const std::string& file, const std::string& path, std::string_view problem);
    const std::shared_ptr<const std::string>& File() const { return m_file; }

    template <class Enum>
    Enum ParseEnum(const Json& value, std::string_view key, EnumNames<Enum> names) const
    {
        if (value.is_string())
            for (const auto& [name, enumerator] : names)
                if (name == value.get_ref<const std::string&>())
                    return enumerator;
        std::string allowed;
        for (const auto& [name, enumerator] : names)
            allowed += (allowed.empty() ? "" : ", ") + std::string(name);
        Fail(key, "expected one of " + allowed + ", found " + value.dump());
    }

private:
    const Json& m_object;
    std::string m_path;
    std::shared_ptr<const std::string> m_file;
    std::set<std::string, std::less<>> m_used;
};
} // namespace Zarnith
