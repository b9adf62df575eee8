#pragma once
#include "App/IAppMode.h"

namespace Zarnith
{
// `--list-replays`: the replays kept in the data folder as a JSON array of {path, mode, level,
// gameplayMode, board, score, date}, best first within each board.
class ListReplaysMode final : public IAppMode
{
public:
    int Run(const LaunchOptions& options) override;
};
} // namespace Zarnith
