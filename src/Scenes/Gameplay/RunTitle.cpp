#include "Scenes/Gameplay/RunTitle.h"

#include "Flow/GameController.h"
#include "Gameplay/Levels/Level.h"
#include "Persistence/SaveController.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/UI/Text.h"
#include "Scenes/Common/ScreenLook.h"

namespace Zarnith
{
void RunTitle::Initialize(GameController& gameController, SaveController& saveController)
{
    // A run watched again says so while it plays: nothing it does counts.
    if (gameController.Rewatching())
    {
        const Replay& replay = gameController.Rewatching()->replay;
        const std::string what = replay.level ? Engine::Debug::Format("Level {0}", replay.level->id) : "Survival";
        m_text.SetText(Engine::Debug::Format("Watching the run  \xC2\xB7  {0}", what));
        m_text.SetColor(ScreenLook::kGold);
        return;
    }
    const Level* level = gameController.CurrentLevel();
    if (level == nullptr)
    {
        m_text.SetText(Engine::Debug::Format("Survival  \xC2\xB7  best {0}", saveController.State().BestScore()));
        return;
    }
    const bool spiral = gameController.CurrentGameplayMode() == GameplayMode::Spiral;
    // A practice says so for as long as it plays: nothing it does counts.
    if (const std::optional<PracticeRequest>& practice = gameController.Practice())
    {
        m_text.SetText(Engine::Debug::Format("Practice  \xC2\xB7  Level {0}  \xC2\xB7  {1}%{2}{3}", level->Id(),
                                             static_cast<int>(practice->speed * 100.0 + 0.5),
                                             practice->noFail ? "  \xC2\xB7  no fail" : "",
                                             practice->loop ? "  \xC2\xB7  loop" : ""));
        m_text.SetColor(ScreenLook::kGold);
        return;
    }
    if (level->Id() == 0)
    {
        // A player's level: its name is the player's text, shown as it is.
        m_text.SetRichText(false);
        m_text.SetText(level->Description() + (spiral ? "  \xC2\xB7  spiral" : ""));
        return;
    }
    m_text.SetText(Engine::Debug::Format("Level {0}  \xC2\xB7  {1}{2}", level->Id(), level->Description(),
                                         spiral ? "  \xC2\xB7  spiral" : ""));
}
} // namespace Zarnith
