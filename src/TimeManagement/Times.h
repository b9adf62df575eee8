#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "TimeManagement/IBendableTime.h"
#include "TimeManagement/IObservableTimeDefinition.h"

namespace Moltrask::TimeManagement
{
// The one registry of clocks, by the full name of their class. It gives up its place when it is
// destroyed, so a later container can make its own.
class Times
{
public:
    explicit Times(std::vector<IObservableTimeDefinition*> times);
    ~Times();
    Times(const Times&) = delete;
    Times& operator=(const Times&) = delete;

    IObservableTimeDefinition* operator[](std::string_view name) const;

    static IObservableTime* GetObservableTime(std::string_view name);
    static IBendableTime* GetBendableTime(std::string_view name);
    static Times* Instance() { return s_instance; }

private:
    static Times* s_instance;
    std::vector<IObservableTimeDefinition*> m_times;
    std::map<std::string, IObservableTimeDefinition*, std::less<>> m_timeDictionary;
};
} // namespace Moltrask::TimeManagement
