/*
 * Digests what was played in a replay into one hexadecimal string.
 */
#include "Server/PlayKey.h"

#include "Platform/Crypto/Sha256.h"
#include "Replays/Replay.h"

namespace Zarnith::Server
{
std::string PlayKey::Of(const Replay& replay)
{
    // The player's identity stays out, so the same play sent by someone else gets the same key;
    // without a level that field is null.
    Replay::Json play{{"mode", Replay::ToString(replay.mode)},
                      {"gameplayMode", Replay::ToString(replay.gameplayMode)},
                      {"level", replay.level ? Replay::Json{{"id", replay.level->id}, {"text", replay.level->text}} : Replay::Json()},
                      {"seed", replay.seed},
                      {"settings", replay.settingsHash},
                      {"taps", replay.taps}};
    return Engine::Sha256::Hex(play.dump());
}
} // namespace Zarnith::Server
