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
        m_text.SetText(Engine::Debug::Format("Survival  \xC2\xB7  best {0}", saveController.State().BestScore()));
        return;
    }
    const bool spiral = gameController.CurrentGameplayMode() == GameplayMode::Spiral;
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
