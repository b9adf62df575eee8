#pragma once
#include "Persistence/SaveController.h"
#include "Platform/Engine/Component.h"
#include "Progression/SkinDatabase.h"

namespace Moltrask::Zarnith
{
// A developer utility for a development screen's button: unlocks every skin of every kind.
class SkinUnlocker final : public Engine::Component
{
public:
    void Initialize(::Zarnith::SaveController& saveController, const ::Zarnith::SkinDatabase& skinDatabase)
    {
        m_saveController = &saveController;
        m_skinDatabase = &skinDatabase;
    }

    void UnlockSkins();

private:
    ::Zarnith::SaveController* m_saveController = nullptr;
    const ::Zarnith::SkinDatabase* m_skinDatabase = nullptr;
};
} // namespace Moltrask::Zarnith
