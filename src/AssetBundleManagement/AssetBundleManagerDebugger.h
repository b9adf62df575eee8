#pragma once
#include <string>

#include "Platform/Engine/Component.h"

namespace Moltrask::AssetBundleManagement
{
class AssetBundleManager;

// Shows a bundle manager's state to a developer: a line per bundle with its users and loads.
class AssetBundleManagerDebugger final : public Engine::Component
{
public:
    void Initialize(AssetBundleManager& manager) { m_manager = &manager; }
    AssetBundleManager* Manager() const { return m_manager; }
    std::string Describe() const;

private:
    AssetBundleManager* m_manager = nullptr;
};
} // namespace Moltrask::AssetBundleManagement
