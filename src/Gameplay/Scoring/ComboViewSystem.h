#pragma once
#include "Gameplay/Core/IRestartable.h"
#include "Gameplay/Scoring/ComboView.h"
#include "Gameplay/Scoring/ComboViewSettings.h"

namespace Zarnith
{
class ScoreSystem;

// Shows every score change as a floating label: "+n" or "-n", or "New\nRecord!" for the first
// record of a survival run.
class ComboViewSystem final : public IRestartable
{
public:
    using Settings = ComboViewSettings;

    ComboViewSystem(ScoreSystem& scoreSystem, ComboView::Pool& pool, const Settings& settings);
    ~ComboViewSystem() override;
    ComboViewSystem(const ComboViewSystem&) = delete;
    ComboViewSystem& operator=(const ComboViewSystem&) = delete;

    // Labels still playing finish on their own.
    void Restart() override { m_newRecordShown = false; }
    // A field that marks each loss where the bonus broke: one "-n" is enough.
    void LeaveLossesToTheirPlace() { m_lossesShownElsewhere = true; }

private:
    void OnScoreChanged(int deltaScore, bool isHighscore);

    ScoreSystem& m_scoreSystem;
    ComboView::Pool& m_pool;
    const Settings& m_settings;
    bool m_newRecordShown = false;
    bool m_lossesShownElsewhere = false;
};
} // namespace Zarnith
