#pragma once
#include <filesystem>

#include "Persistence/CryptographyInstaller.h"
#include "Persistence/JsonStateManager.h"
#include "Persistence/SaveController.h"
#include "Persistence/TemporaryDataFolder.h"
#include "Support/FrameDriver.h"

namespace TestSupport
{
// A frame loop and a save controller in a fresh data folder, as the game-wide services see them.
class OnlineServicesFixture
{
public:
    OnlineServicesFixture()
    {
        using Moltrask::Persistence::CryptographyInstaller;
        CryptographyInstaller(CryptographyInstaller::LoadSettings(std::filesystem::path(ZARNITH_SOURCE_DIR) / "assets" /
                                                                  "Resources" / CryptographyInstaller::kFileName))
            .Install();
    }

    TemporaryDataFolder folder;
    FrameDriver driver;
    Engine::FileSystem files;
    Moltrask::Persistence::JsonStateManager manager{{}, files};
    Zarnith::SaveController save{manager};
};
} // namespace TestSupport
