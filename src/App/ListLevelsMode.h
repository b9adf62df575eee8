#pragma once
#include "App/IAppMode.h"

namespace Zarnith
{
// `--list-levels`: the shipped levels as a JSON array of {id, description, secondsPerInterval}.
class ListLevelsMode final : public IAppMode
{
public:
    int Run(const LaunchOptions& options) override;
};
} // namespace Zarnith
