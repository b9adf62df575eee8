/*
 * Composes the title line once, when Initialize is called, so a later change of level or best
 * score does not reach the text.
 */
#include "Scenes/Gameplay/RunTitle.h"

#include "Flow/GameController.h"
#include "Gameplay/Levels/Level.h"
#include "Persistence/SaveController.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/UI/Text.h"

namespace Zarnith
{
void RunTitle::Initialize(GameController& gameController, SaveController& saveController)
{
    const Level* level = gameController.CurrentLevel();
    if (level == nullptr)
    {
        // The bytes C2 B7 are a UTF-8 middle dot. The space after them ends the hex escape, which
        // would otherwise take in the "be" of "best".
        m_text.SetText(Engine::Debug::Format("Survival  \xC2\xB7  best {0}", saveController.State().BestScore()));
        return;
    }
    const bool spiral = gameController.CurrentGameplayMode() == GameplayMode::Spiral;
    m_text.SetText(Engine::Debug::Format("Level {0}  \xC2\xB7  {1}{2}", level->Id(), level->Description(),
                                         spiral ? "  \xC2\xB7  spiral" : ""));
}
} // namespace Zarnith
