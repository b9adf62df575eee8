#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Replays/ReplayLibrary.h"

namespace Engine
{
class GameObject;
class Text;
} // namespace Engine

namespace Zarnith
{
class IReplayTheatre;
class Popup;

// The kept runs, a page of rows at a time: the bests, then the recent runs, each with its mode,
// level, score and date, or why its file does not read. A row pressed is chosen; Watch plays its
// replay in the theatre, which comes back here, and Delete asks first, then deletes its file alone.
class ReplaysScreen final : public Engine::Component
{
public:
    static constexpr int kRows = 6;
    static constexpr const char* kDeleteTitle = "Delete replay";

    struct Views
    {
        std::array<Engine::Text*, kRows> names{};
        std::array<Engine::Text*, kRows> details{};
        std::array<Engine::GameObject*, kRows> marks{}; // shown on the row chosen
        Engine::Text* page = nullptr;
        Engine::Text* status = nullptr;
        Popup* deleteQuestion = nullptr;
    };

    void SetViews(const Views& views) { m_views = views; }
    // Without a theatre nothing can be watched.
    void Initialize(ReplayLibrary& library, IReplayTheatre* theatre);

    void PressRow(int row);
    void Watch();
    // Asks before the chosen file goes.
    void Delete();
    // The question's answer.
    void ConfirmDelete();
    void NextPage();
    void PreviousPage();

    // What a row says of a kept file.
    static std::string NameOf(const ReplayLibrary::Listed& listed);
    static std::string DetailOf(const ReplayLibrary::Listed& listed);

protected:
    void Start() override;

private:
    void Load();
    void Refresh();
    void SetStatus(const std::string& text);
    const ReplayLibrary::Listed* Chosen() const;
    // At least one, so an empty list still reads "Page 1 of 1".
    int PageCount() const;

    Views m_views;
    ReplayLibrary* m_library = nullptr;
    IReplayTheatre* m_theatre = nullptr;
    std::vector<ReplayLibrary::Listed> m_entries;
    std::optional<std::size_t> m_chosen;
    int m_page = 0;
};
} // namespace Zarnith
