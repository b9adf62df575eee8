/*
 * Shows one level as a pooled button. The pool wires each button once when it is created, then
 * gives it a level and list position on every spawn and redraws it; a click hands the button to
 * the controller. Completion is read afresh in UpdateView, so the view must be updated after a
 * mode change.
 */
#include "Flow/LevelButton.h"

#include "Flow/LevelSelectionController.h"
#include "Persistence/SaveController.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiImage.h"

namespace Zarnith
{
void LevelButton::Initialize(LevelSelectionController& controller, const Level::Settings& settings,
                             SaveController& saveController)
{
    m_controller = &controller;
    m_settings = &settings;
    m_saveController = &saveController;
}

bool LevelButton::ShowsCrown() const { return m_crown.ActiveSelf(); }

void LevelButton::Set(const Level* level, int index)
{
    m_level = level;
    m_index = index;
    // The name carries the level's id, while the label shows the list position plus one, so the
    // two can differ.
    GetGameObject().SetName(level != nullptr ? Engine::Debug::Format("Level {0}", level->Id()) : "Level ?");
}

void LevelButton::UpdateView()
{
    if (m_level == nullptr)
    {
        m_label.SetText("");
        return;
    }
    m_label.SetText(std::to_string(m_index + 1));
    const bool complete = m_saveController->IsLevelComplete(m_level, m_controller->Mode());
    m_label.SetColor(complete ? m_settings->CompleteColor : Engine::Color{0, 0, 0, 1});
    m_crown.SetActive(complete);
    switch (m_settings->DifficultyAt(m_index))
    {
    case Level::Difficulty::Easy: m_image.SetSprite(m_settings->Easy); break;
    case Level::Difficulty::Hard: m_image.SetSprite(m_settings->Hard); break;
    case Level::Difficulty::Impossible: m_image.SetSprite(m_settings->Impossible); break;
    }
}

void LevelButton::OnClick() { m_controller->SelectLevel(*this); }

void LevelButton::Pool::OnCreated(LevelButton& button)
{
    button.Initialize(m_controller, m_settings, m_saveController);
    button.GetGameObject().SetActive(false);
}

void LevelButton::Pool::Reinitialize(const Level* level, int index, LevelButton& button)
{
    // Set comes first because UpdateView reads the level and index it stores.
    button.Set(level, index);
    button.GetGameObject().SetActive(true);
    button.UpdateView();
}

void LevelButton::Pool::OnDespawned(LevelButton& button) { button.GetGameObject().SetActive(false); }
} // namespace Zarnith
