/*
 * On start, shows the tutorial popup unless the stored preference says it was already seen.
 */
#include "Flow/TutorialSystem.h"

#include "Flow/TutorialPopup.h"
#include "Persistence/Preferences.h"

namespace Zarnith
{
void TutorialSystem::Start()
{
    // Without a popup the flag stays unset, so a later start can still show it.
    if (m_tutorialPopup == nullptr || Preferences::TutorialSeen())
        return;
    m_tutorialPopup->Show();
    Preferences::SetTutorialSeen(true);
}
} // namespace Zarnith
