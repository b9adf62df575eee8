#pragma once
#include "App/IAppMode.h"

namespace Zarnith
{
// Writes every level of the resources from its rhythm and prints the ids.
class ComposeLevelsMode : public IAppMode
{
public:
    int Run(const LaunchOptions& options) override;
};
} // namespace Zarnith
