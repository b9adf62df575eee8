#pragma once
#include "App/IAppMode.h"

namespace Zarnith
{
// `zarnith zarnith://replay/HOST/RUNID`: fetches that run's replay from the zarnith-server at HOST
// and watches it as --replay does, with the same checks. A replay that cannot be fetched exits
// with --verify's code for an unreadable file.
class ReplayLinkMode final : public IAppMode
{
public:
    int Run(const LaunchOptions& options) override;
};
} // namespace Zarnith
