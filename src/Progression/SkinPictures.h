#pragma once
#include <map>
#include <memory>
#include <string>

#include "Common/Event.h"
#include "Common/IRoutineRunner.h"

namespace Engine
{
class Sprite;
}

namespace Moltrask::AssetBundleManagement
{
class AssetBundleManager;
}

namespace Zarnith
{
class SkinDatabase;

// The skins' pictures and those of the skins screen, read from the shipped bundle set through the
// bundle manager. A set that is missing or damaged is reported once and the game goes on with a
// plain placeholder wherever a picture could not be had.
class SkinPictures : public std::enable_shared_from_this<SkinPictures>
{
public:
    // One use of a picture of the skins screen, given back when the last holder lets it go.
    class Lease
    {
    public:
        Lease(std::weak_ptr<SkinPictures> owner, std::string name, std::shared_ptr<const Engine::Sprite> sprite, bool counted)
            : m_owner(std::move(owner)), m_name(std::move(name)), m_sprite(std::move(sprite)), m_counted(counted)
        {
        }
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        const std::shared_ptr<const Engine::Sprite>& Sprite() const { return m_sprite; }

    private:
        std::weak_ptr<SkinPictures> m_owner;
        std::string m_name;
        std::shared_ptr<const Engine::Sprite> m_sprite;
        bool m_counted;
    };

    static constexpr const char* kSkinsBundle = "skins";
    // The skins screen's own pictures; it needs the skins' bundle too.
    static constexpr const char* kScreenBundle = "skinselection";

    // The set shipped for this platform, or the one in the given folder.
    explicit SkinPictures(Moltrask::IRoutineRunner& runner);
    SkinPictures(Moltrask::IRoutineRunner& runner, const std::string& basePath);
    ~SkinPictures();
    SkinPictures(const SkinPictures&) = delete;
    SkinPictures& operator=(const SkinPictures&) = delete;

    bool IsAvailable() const { return m_manager != nullptr; }
    Moltrask::AssetBundleManagement::AssetBundleManager* Manager() const { return m_manager.get(); }

    // Draws in every skin that the settings name but do not draw; the skins' bundle stays in use.
    void Dress(SkinDatabase& skins);
    // A picture of the skins screen; its bundle (and the skins' one under it) stays in use while
    // the lease lives. Call on a SkinPictures owned by a shared_ptr.
    std::shared_ptr<Lease> UseScreenPicture(const std::string& name);

    static std::shared_ptr<const Engine::Sprite> Placeholder();

private:
    void ReleaseScreenPicture(const std::string& name);
    void Open(Moltrask::IRoutineRunner& runner, const std::string& basePath);
    // The picture, or the placeholder with the reason logged.
    std::shared_ptr<const Engine::Sprite> Read(const std::string& bundle, const std::string& name,
                                               const std::string* text);

    std::unique_ptr<Moltrask::AssetBundleManagement::AssetBundleManager> m_manager;
    Moltrask::IRoutineRunner* m_runner = nullptr;
    Moltrask::EventToken m_runnerDestroyed;
};
} // namespace Zarnith
