#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Core/GameplayTypes.h"
#include "Platform/Engine/Component.h"
#include "Services/LevelSharing.h"

namespace Engine
{
class Text;
}

namespace Zarnith
{
class LevelLibrary;
class OverlayScreen;
class PlayerLevelLauncher;

// A page of players' levels, each row a button that plays its level: the player's own and
// downloaded levels ("My levels"), or the levels shared on the server ("Browse"), which a press
// downloads into My levels first.
class LevelListController final : public Engine::Component
{
public:
    static constexpr int kRows = 6;
    enum class Source
    {
        Mine,
        Shared
    };

    struct Views
    {
        std::array<Engine::Text*, kRows> names{};
        std::array<Engine::Text*, kRows> details{};
        Engine::Text* mode = nullptr;
        Engine::Text* page = nullptr;
        Engine::Text* status = nullptr;
        OverlayScreen* overlay = nullptr;
    };

    explicit LevelListController(Source source) : m_source(source) {}
    void SetViews(const Views& views) { m_views = views; }
    void Initialize(LevelLibrary& library, LevelSharing& sharing, PlayerLevelLauncher& launcher);

    void PressRow(int row);
    void NextPage();
    void PreviousPage();
    void ToggleMode();
    void Newest() { Sort(false); }
    void MostPlayed() { Sort(true); }

protected:
    void Start() override;

private:
    struct Entry
    {
        std::string id;
        std::string name;
        std::string detail;
    };
    void Sort(bool top);
    void Load();
    void Play(const LevelFile& level);
    void SetStatus(const std::string& text);
    void Refresh();

    Source m_source;
    Views m_views;
    LevelLibrary* m_library = nullptr;
    LevelSharing* m_sharing = nullptr;
    PlayerLevelLauncher* m_launcher = nullptr;
    std::vector<Entry> m_entries; // of this page (Shared) or all (Mine)
    int m_page = 0;
    bool m_top = false;
    bool m_busy = false;
    GameplayMode m_mode = GameplayMode::Normal;
};
} // namespace Zarnith
