/*
 * Keeps one registry that finds clocks by full name for stored references. It holds plain pointers
 * and never deletes the clocks, so they must outlive its use. With no registry, or an unknown
 * name, the static lookups return null.
 */
#include "TimeManagement/Times.h"

#include "Common/InvalidOperationException.h"

namespace Moltrask::TimeManagement
{
Times* Times::s_instance = nullptr;

Times::Times(std::vector<IObservableTimeDefinition*> times) : m_times(std::move(times))
{
    if (s_instance != nullptr)
        throw InvalidOperationException("There should be only one instance of Times");
    for (IObservableTimeDefinition* time : m_times)
    {
        if (!m_timeDictionary.emplace(std::string(time->FullName()), time).second)
            throw InvalidOperationException("Two clocks of the class " + std::string(time->FullName()));
    }
    // Set last, so a constructor that throws on a duplicate leaves no pointer to a dead object.
    s_instance = this;
}

Times::~Times()
{
    if (s_instance == this)
        s_instance = nullptr;
}

IObservableTimeDefinition* Times::operator[](std::string_view name) const
{
    const auto found = m_timeDictionary.find(name);
    return found == m_timeDictionary.end() ? nullptr : found->second;
}

IObservableTime* Times::GetObservableTime(std::string_view name) { return s_instance ? (*s_instance)[name] : nullptr; }

IBendableTime* Times::GetBendableTime(std::string_view name)
{
    // Null for a clock without a settable scale, such as RealTime.
    return dynamic_cast<IBendableTime*>(GetObservableTime(name));
}
} // namespace Moltrask::TimeManagement
