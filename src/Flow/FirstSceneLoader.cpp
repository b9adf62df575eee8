#include "Flow/FirstSceneLoader.h"

#include <stdexcept>

namespace Zarnith
{
void FirstSceneLoader::Start()
{
    if (m_gameController == nullptr)
        throw std::logic_error("FirstSceneLoader started before it was initialized");
    m_gameController->SetActivity(m_firstActivity);
}
} // namespace Zarnith
