#pragma once
#include <string>

namespace Engine
{
// An asset of a bundle: a named text (a level, a sprite description, a credits page). Assets
// are told apart by identity, as an engine's objects are.
class TextAsset
{
public:
    TextAsset(std::string name, std::string text) : m_name(std::move(name)), m_text(std::move(text)) {}
    const std::string& Name() const { return m_name; }
    const std::string& Text() const { return m_text; }
    // Its bundle was unloaded with its objects: whoever still holds it should let it go.
    bool IsDestroyed() const { return m_destroyed; }
    void MarkDestroyed() { m_destroyed = true; }

private:
    bool m_destroyed = false;
    std::string m_name;
    std::string m_text;
};
} // namespace Engine
