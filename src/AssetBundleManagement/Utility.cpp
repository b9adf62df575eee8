/*
 * Maps the runtime platform to two independent names, one for the bundle folder and a finer one
 * for the manifest; the overloads without a parameter use the current platform.
 */
#include "AssetBundleManagement/Utility.h"

namespace Moltrask::AssetBundleManagement
{
std::string Utility::GetFolderNameByPlatform() { return GetFolderNameByPlatform(Engine::CurrentPlatform()); }

std::string Utility::GetFolderNameByPlatform(Engine::RuntimePlatform platform)
{
    switch (platform)
    {
    case Engine::RuntimePlatform::IPhonePlayer:
        return "iOS";
    case Engine::RuntimePlatform::Android:
        return "Android";
    // Desktop, editor and WebGL share this folder, though their manifest names differ: WebGL gives
    // "Standalone" here and "WebGL" below.
    default:
        return "Standalone";
    }
}

std::string Utility::GetManifestNameByPlatform() { return GetManifestNameByPlatform(Engine::CurrentPlatform()); }

std::string Utility::GetManifestNameByPlatform(Engine::RuntimePlatform platform)
{
    switch (platform)
    {
    case Engine::RuntimePlatform::OSXEditor:
    case Engine::RuntimePlatform::OSXPlayer:
        return "OSX";
    case Engine::RuntimePlatform::IPhonePlayer:
        return "iOS";
    case Engine::RuntimePlatform::Android:
        return "Android";
    case Engine::RuntimePlatform::WebGLPlayer:
        return "WebGL";
    // Platforms not listed above, not only Windows ones, get this name.
    default:
        return "Windows";
    }
}

std::string Utility::GetPlatformName() { return GetManifestNameByPlatform(); }
} // namespace Moltrask::AssetBundleManagement
