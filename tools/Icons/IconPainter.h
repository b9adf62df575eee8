#pragma once
#include <string>

#include "Platform/Engine/Rendering/Image.h"
#include "Platform/Engine/Rendering/Sprite.h"

// Draws a vector sprite of the game as a square desktop icon: as a PNG of any size through the
// game's own triangles, and as SVG from the same shapes.
class IconPainter
{
public:
    explicit IconPainter(const Engine::Sprite& sprite);

    // The sprite filling a size x size picture on a transparent ground, anti-aliased.
    Engine::Image Paint(int size) const;
    // Throws std::runtime_error for a kind of shape the SVG writer does not draw.
    std::string Svg() const;

private:
    const Engine::Sprite& m_sprite;
    float m_half; // half the side of the square the sprite fills, in its units
};
