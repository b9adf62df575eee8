#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Moltrask::TimeManagement
{
// The ordered clock names that stored references use as small indices; entry 0, "null", is no
// clock. The newest list is the instance; it gives up its place when destroyed.
class TimeNames
{
public:
    static constexpr std::string_view kTypeName = "TimeNames";
    static constexpr std::string_view kNull = "null";

    TimeNames();
    ~TimeNames();
    TimeNames(TimeNames&& other) noexcept;
    TimeNames& operator=(TimeNames&& other) noexcept;
    TimeNames(const TimeNames&) = delete;
    TimeNames& operator=(const TimeNames&) = delete;

    // An index outside the list names no clock: the answer is "null".
    static std::string_view GetName(int nameIndex);
    static TimeNames* Instance() { return s_instance; }

    template <class T>
    bool Add()
    {
        return Add(T::kFullName);
    }
    bool Add(std::string_view fullName);
    const std::vector<std::string>& Names() const { return m_names; }

private:
    friend void from_json(const nlohmann::ordered_json& json, TimeNames& names);

    static TimeNames* s_instance;
    std::vector<std::string> m_names;
};

// The resource is a JSON array of names; its first entry gets index 1.
void from_json(const nlohmann::ordered_json& json, TimeNames& names);
void to_json(nlohmann::ordered_json& json, const TimeNames& names);
} // namespace Moltrask::TimeManagement
