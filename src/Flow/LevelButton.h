#pragma once
#include "Gameplay/Levels/Level.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Injection/MemoryPool.h"

namespace Engine
{
class GameObject;
class Text;
class UiImage;
} // namespace Engine

namespace Zarnith
{
class LevelSelectionController;
class SaveController;

// One level of the level selection: its number, its difficulty picture and a crown once it is
// completed in the mode shown. Its object is named "Level N" after the level's id.
class LevelButton final : public Engine::Component
{
public:
    class Pool;

    LevelButton(Engine::GameObject& crown, Engine::UiImage& image, Engine::Text& label)
        : m_crown(crown), m_image(image), m_label(label)
    {
    }

    void Initialize(LevelSelectionController& controller, const Level::Settings& settings, SaveController& saveController);

    const Level* GetLevel() const { return m_level; }
    int Index() const { return m_index; }
    bool ShowsCrown() const;
    const Engine::Text& Label() const { return m_label; }
    const Engine::UiImage& Image() const { return m_image; }

    void UpdateView();
    // Bound to the button.
    void OnClick();

private:
    void Set(const Level* level, int index);

    LevelSelectionController* m_controller = nullptr;
    const Level::Settings* m_settings = nullptr;
    SaveController* m_saveController = nullptr;
    Engine::GameObject& m_crown;
    Engine::UiImage& m_image;
    Engine::Text& m_label;
    const Level* m_level = nullptr;
    int m_index = 0;
};

// Buttons made from the scene's template; taking one gives it its level and list position.
class LevelButton::Pool final : public Engine::MemoryPool<LevelButton, const Level*, int>
{
public:
    Pool(LevelSelectionController& controller, const Level::Settings& settings, SaveController& saveController)
        : m_controller(controller), m_settings(settings), m_saveController(saveController)
    {
    }

protected:
    void OnCreated(LevelButton& button) override;
    void Reinitialize(const Level* level, int index, LevelButton& button) override;
    void OnDespawned(LevelButton& button) override;

private:
    LevelSelectionController& m_controller;
    const Level::Settings& m_settings;
    SaveController& m_saveController;
};
} // namespace Zarnith
