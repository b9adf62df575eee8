/*
 * Supplies sprites from two asset bundles and puts a placeholder wherever one cannot be had. Open
 * takes the skins bundle into use at construction, and Dress then fills in the skins that only
 * name their picture. Screen pictures are loaded on demand and handed out as leases, whose end
 * unloads the asset again. A null m_manager means that no bundle can be read, and each path checks
 * for it.
 */
#include "Progression/SkinPictures.h"

#include <exception>
#include <stdexcept>

#include "AssetBundleManagement/AssetBundleManager.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Rendering/SpriteJson.h"
#include "Progression/SkinDatabase.h"

namespace Zarnith
{
using Moltrask::AssetBundleManagement::AssetBundleManager;

SkinPictures::SkinPictures(Moltrask::IRoutineRunner& runner) : SkinPictures(runner, std::string()) {}

SkinPictures::SkinPictures(Moltrask::IRoutineRunner& runner, const std::string& basePath)
{
    Open(runner, basePath);
}

// m_runner is null if opening failed or the runner went first; in both cases there is no handler
// left to remove.
SkinPictures::~SkinPictures()
{
    if (m_runner != nullptr)
        m_runner->Destroyed().Remove(m_runnerDestroyed);
}

void SkinPictures::Open(Moltrask::IRoutineRunner& runner, const std::string& basePath)
{
    try
    {
        m_manager = basePath.empty() ? std::make_unique<AssetBundleManager>(runner)
                                     : std::make_unique<AssetBundleManager>(runner, basePath);
        auto use = m_manager->StartUsingBundle(kSkinsBundle, true);
        use->Execute();
        // The operation keeps its error instead of throwing it, so it is rethrown here to share
        // the handler below.
        if (use->HasException())
            throw std::runtime_error(use->ExceptionMessage());
    }
    catch (const std::exception& error)
    {
        Engine::Debug::LogError("The skin pictures could not be read, plain ones stand in: {0}", error.what());
        m_manager.reset();
        return;
    }
    // Giving uses back needs the runner; once it is gone the bundles go with the game.
    m_runner = &runner;
    // If the runner is destroyed first, this drops the manager while the runner can still be
    // reached; later releases then find no manager and do nothing.
    m_runnerDestroyed = runner.Destroyed().Add([this] {
        m_runner = nullptr;
        m_manager.reset();
    });
}

std::shared_ptr<const Engine::Sprite> SkinPictures::Placeholder()
{
    static const auto s_placeholder = std::make_shared<const Engine::Sprite>(Engine::SpriteJson::Parse(R"({
        "Name": "placeholder",
        "Shapes": [{"Shape": "Ring", "Radius": 1, "Width": 0.22, "Color": "#8A93A8"},
                   {"Shape": "Circle", "Radius": 0.3, "Color": "#8A93A8"}]})"));
    return s_placeholder;
}

std::shared_ptr<const Engine::Sprite> SkinPictures::Read(const std::string& bundle, const std::string& name,
                                                         const std::string* text)
{
    // Without a manager the missing text is not logged again for every picture.
    if (text == nullptr)
    {
        if (m_manager != nullptr)
            Engine::Debug::LogError("The picture {0} is missing from the bundle {1}", name, bundle);
        return Placeholder();
    }
    try
    {
        return std::make_shared<const Engine::Sprite>(Engine::SpriteJson::Parse(*text));
    }
    catch (const std::exception& error)
    {
        Engine::Debug::LogError("The picture {0} of the bundle {1} is damaged: {2}", name, bundle, error.what());
        return Placeholder();
    }
}

// Only sprites with a name but no shapes are replaced. The placeholder has shapes, so a second
// call leaves it alone.
void SkinPictures::Dress(SkinDatabase& skins)
{
    for (const Skinnable kind : {Skinnable::Eye, Skinnable::Bonus, Skinnable::Enemy, Skinnable::Thorn})
        for (Skin& skin : skins.GetSkins(kind))
        {
            // This refers into the skin's current sprite, which SetSprite may free, so it must not
            // be used after that call.
            const Engine::Sprite& named = *skin.Sprite();
            if (!named.Shapes().empty() || named.Name().empty())
                continue;
            const AssetBundleManager::Asset asset = m_manager ? m_manager->GetAsset(kSkinsBundle, named.Name()) : nullptr;
            skin.SetSprite(Read(kSkinsBundle, named.Name(), asset ? &asset->Text() : nullptr));
        }
}

// weak_from_this only yields a usable owner if this object is held by a shared_ptr; otherwise the
// lease could not give its use back.
std::shared_ptr<SkinPictures::Lease> SkinPictures::UseScreenPicture(const std::string& name)
{
    if (m_manager == nullptr)
        return std::make_shared<Lease>(weak_from_this(), name, Placeholder(), false);
    AssetBundleManager::Asset asset;
    try
    {
        auto load = m_manager->LoadAsset(kScreenBundle, name);
        asset = load->ExecuteResult();
        // A load that ends without an asset is treated like one that failed.
        if (load->HasException() || asset == nullptr)
            throw std::runtime_error(load->ExceptionMessage());
    }
    catch (const std::exception& error)
    {
        Engine::Debug::LogError("The picture {0} could not be read: {1}", name, error.what());
        return std::make_shared<Lease>(weak_from_this(), name, Placeholder(), false);
    }
    // The lease is counted even if Read falls back on the placeholder for damaged text: the asset
    // was loaded and has to be unloaded.
    return std::make_shared<Lease>(weak_from_this(), name, Read(kScreenBundle, name, &asset->Text()), true);
}

void SkinPictures::ReleaseScreenPicture(const std::string& name)
{
    if (m_manager != nullptr)
        m_manager->UnloadAsset(kScreenBundle, name)->Execute();
}

// A lease may outlive its SkinPictures; the lock then fails and nothing is released. Uncounted
// leases never loaded an asset, so they must not unload one.
SkinPictures::Lease::~Lease()
{
    if (!m_counted)
        return;
    if (const std::shared_ptr<SkinPictures> owner = m_owner.lock())
        owner->ReleaseScreenPicture(m_name);
}
} // namespace Zarnith
