/*
 * Steps through four texts in a loop, carrying leftover time over: 0.35 seconds leaves 0.05
 * towards the next step.
 */
#include "Flow/LoadingText.h"

#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/Text.h"

namespace Zarnith
{
void LoadingText::Update()
{
    m_elapsed += Engine::Time::UnscaledDeltaTime();
    if (m_elapsed < kDuration)
        return;
    m_elapsed -= kDuration;
    ++m_index;
    if (m_text != nullptr)
        m_text->SetText(kFrames[m_index % 4]);
}
} // namespace Zarnith
