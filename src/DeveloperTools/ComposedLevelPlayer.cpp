/*
 * Carries a composed move list into a test run and finds its id again afterwards. Play turns the
 * moves into text, FileOf wraps the text with a name and a beat, and the launcher receives the
 * file with the composer's scene name. On the way back TakeReturn reads the id out of the tested
 * level's name, so that name must stay in the form IdOfName accepts. The launcher, the shipped
 * list and the composer are held by reference and must outlive this object.
 */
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
#include "Platform/Engine/UI/InputField.h"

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

LevelFile ComposedLevelPlayer::FileOf(int id, std::string text, const std::vector<Level>& shipped)
{
    LevelFile level;
    // The run's title names the file, and the composer finds its id in it on the way back.
    level.name = LevelUtility::GetResourceName(id);
    // The default beat comes first, so an id missing from the shipped list keeps it.
    level.secondsPerInterval = Level().SecondsPerInterval();
    for (const Level& candidate : shipped)
        if (candidate.Id() == id)
            level.secondsPerInterval = candidate.SecondsPerInterval();
    level.text = std::move(text);
    return level;
}

std::optional<int> ComposedLevelPlayer::IdOfName(std::string_view name)
{
    if (!name.starts_with(kNamePrefix) || name.size() == kNamePrefix.size())
        return std::nullopt;
    int id = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + kNamePrefix.size(), end, id);
    // The digits must run to the end of the name: "Level07" gives 7, while "Level7b" stops at the
    // b and gives none. A number too large for int gives none as well.
    return error == std::errc() && stop == end ? std::optional<int>(id) : std::nullopt;
}

void ComposedLevelPlayer::Play(int id, const LevelMoves& moves)
{
    // Read before Close, so the name does not depend on what closing does to the composer's
    // object.
    const std::string scene = m_composer.GetGameObject().GetScene().Name();
    m_composer.Close();
    m_launcher.TestPlay(FileOf(id, LevelUtility::LevelToString(moves), m_shipped), std::nullopt, scene);
}

std::optional<int> ComposedLevelPlayer::TakeReturn(Engine::InputField* idInput)
{
    const std::optional<LevelFile> tested = m_launcher.TakeTestedLevel();
    const std::optional<int> id = tested ? IdOfName(tested->name) : std::nullopt;
    if (id && idInput != nullptr)
        idInput->SetText(std::to_string(*id));
    return id;
}
} // namespace Zarnith
