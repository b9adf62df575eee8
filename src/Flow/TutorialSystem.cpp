#include "Flow/TutorialSystem.h"

#include "Flow/TutorialPopup.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/Input.h"

namespace Zarnith
{
void TutorialSystem::Start()
{
    if (m_tutorialPopup == nullptr || Preferences::TutorialSeen())
        return;
    m_tutorialPopup->Show();
    m_seenToStore = true;
    Update();
}

void TutorialSystem::Update()
{
    // Under the startup logo nobody has seen it yet: a player who leaves then meets it next time.
    if (!m_seenToStore || Engine::Input::State().IsCovered())
        return;
    m_seenToStore = false;
    Preferences::SetTutorialSeen(true);
}
} // namespace Zarnith
