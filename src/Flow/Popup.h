#pragma once
#include <string_view>

#include "Flow/PopupBase.h"

namespace Engine
{
class Text;
}

namespace Zarnith
{
// The game's plain dialog: a title and a message (errors, the "Loading..." message).
class Popup : public Moltrask::PopupBase
{
public:
    static constexpr const char* DefaultTitle = "Error";
    static constexpr const char* DefaultMessage = "An unidentified problem occurred";

    const char* Name() const override { return "Popup"; }
    void SetLabels(Engine::Text& name, Engine::Text& description)
    {
        m_nameLabel = &name;
        m_descriptionLabel = &description;
    }

    void Show() override;
    void Show(std::string_view failedMessage);
    void Show(std::string_view failedTitle, std::string_view failedMessage);
    Engine::Task<> ShowAsync(std::string_view title, std::string_view message);
    using Moltrask::PopupBase::ShowAsync;

    // The close button: hides, then, once hidden, runs OnCancel.
    Engine::Task<> Cancel();
    Moltrask::Event<> OnCancel;

private:
    void SetTexts(std::string_view title, std::string_view message);

    Engine::Text* m_nameLabel = nullptr;
    Engine::Text* m_descriptionLabel = nullptr;
};
} // namespace Zarnith
