/*
 * Transition states as flag bits: Transitioning with LoadingScene is 3, Normal is none.
 */
#pragma once
#include "Common/Flags.h"

namespace Moltrask::AssetBundleManagement
{
enum class SceneFaderState : int
{
    Normal = 0,
    Transitioning = 1,
    LoadingScene = 2
};
} // namespace Moltrask::AssetBundleManagement
