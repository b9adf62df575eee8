#pragma once
#include <string>

#include "Scenes/Game/GameLaunch.h"

namespace Engine
{
class SceneManager;
}

namespace Zarnith
{
struct LaunchOptions;

// Every scene the program can load, by name: the game's own (GameScenes, where a new screen adds
// its line) and the developer's test card.
class SceneRegistry
{
public:
    static void RegisterAll(Engine::SceneManager& scenes, const LaunchOptions& options);
    // What the game opens into: play for --level, --survival and the bot; else the screen the
    // options name, else the main menu.
    static GameLaunch LaunchOf(const LaunchOptions& options);
    // The scene to load first: a screen or play opens through "Game", which needs no startup logo.
    static std::string FirstScene(const LaunchOptions& options);
    // "A, B, C": for the message about an unknown scene.
    static std::string Names(const Engine::SceneManager& scenes);
};
} // namespace Zarnith
