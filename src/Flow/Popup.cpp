/*
 * Writes the title and message into the labels and leaves the showing and hiding to PopupBase. The
 * shorter Show overloads fill in the default texts.
 */
#include "Flow/Popup.h"

#include "Platform/Engine/UI/Text.h"

namespace Zarnith
{
void Popup::Show() { Show(DefaultTitle, DefaultMessage); }

void Popup::Show(std::string_view failedMessage) { Show(DefaultTitle, failedMessage); }

void Popup::Show(std::string_view failedTitle, std::string_view failedMessage)
{
    // The texts change even when the popup is already visible and the base's Show returns at once,
    // so "Loading..." can turn into an error in place.
    SetTexts(failedTitle, failedMessage);
    PopupBase::Show();
}

Engine::Task<> Popup::ShowAsync(std::string_view title, std::string_view message)
{
    SetTexts(title, message);
    return PopupBase::ShowAsync();
}

Engine::Task<> Popup::Cancel()
{
    co_await HideAsync();
    OnCancel.Raise();
}

void Popup::SetTexts(std::string_view title, std::string_view message)
{
    if (m_nameLabel != nullptr)
        m_nameLabel->SetText(title);
    if (m_descriptionLabel != nullptr)
        m_descriptionLabel->SetText(message);
}
} // namespace Zarnith
