#include "DeveloperTools/ComposedLevelPlayer.h"

#include <charconv>
#include <string>
#include <string_view>

#include "Flow/OverlayScreen.h"
#include "Flow/PlayerLevelLauncher.h"
#include "Gameplay/Levels/Level.h"
#include "Gameplay/Levels/LevelUtility.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"

namespace Zarnith
{
namespace
{
// What LevelUtility::GetResourceName puts before the digits.
constexpr std::string_view kNamePrefix = "Level";
} // namespace

ComposedLevelPlayer::ComposedLevelPlayer(PlayerLevelLauncher& launcher, const std::vector<Level>& shipped, OverlayScreen& composer)
    : m_launcher(launcher), m_shipped(shipped), m_composer(composer)
{
}

void ComposedLevelPlayer::Play(int id, const LevelMoves& moves)
{
    LevelFile level;
    // The run's title names the file, and the composer finds its id in it on the way back.
    level.name = LevelUtility::GetResourceName(id);
    level.secondsPerInterval = Level().SecondsPerInterval();
    for (const Level& shipped : m_shipped)
        if (shipped.Id() == id)
            level.secondsPerInterval = shipped.SecondsPerInterval();
    level.text = LevelUtility::LevelToString(moves);
    const std::string scene = m_composer.GetGameObject().GetScene().Name();
    m_composer.Close();
    m_launcher.TestPlay(level, std::nullopt, scene);
}

std::optional<int> ComposedLevelPlayer::TakeReturn()
{
    const std::optional<LevelFile> tested = m_launcher.TakeTestedLevel();
    if (!tested || !tested->name.starts_with(kNamePrefix))
        return std::nullopt;
    int id = 0;
    const char* digits = tested->name.data() + kNamePrefix.size();
    const char* end = tested->name.data() + tested->name.size();
    const auto [stop, error] = std::from_chars(digits, end, id);
    return error == std::errc() && stop == end ? std::optional<int>(id) : std::nullopt;
}
} // namespace Zarnith
