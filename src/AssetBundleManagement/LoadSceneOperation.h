/*
 * Holds what a scene load needs until the operation starts; the base class then requests the
 * engine operation and follows it to completion.
 */
#pragma once
#include <string>

#include "AssetBundleManagement/ObservableAsyncOperation.h"

namespace Moltrask
{
// Loads a scene as an observable operation.
class LoadSceneOperation final : public ObservableAsyncOperation<>
{
public:
    LoadSceneOperation(IRoutineRunner& runner, Engine::SceneManager& scenes, std::string sceneName,
                       Engine::LoadSceneMode loadMode);

    std::string ToString() const override;

protected:
    std::shared_ptr<Engine::AsyncOperation> GetBaseOperation() override;

private:
    // Kept by reference, so the scene manager must still exist when the operation starts.
    Engine::SceneManager& m_scenes;
    std::string m_sceneName;
    Engine::LoadSceneMode m_loadMode;
};
} // namespace Moltrask
