/*
 * Turns a sprite into icon artwork along two paths that share the half side measured in the
 * constructor. Paint blends the sprite's mesh triangles onto a grid of samples finer than the
 * picture, then averages each block of samples into a pixel. Svg leaves the mesh alone and writes
 * one element for each sprite shape. The painter holds the sprite by reference, so the sprite must
 * outlive it.
 */
#include "IconPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace
{
constexpr int kSamples = 4; // a side of the grid of samples in each pixel

// Colour already multiplied by its alpha, so samples can be blended and averaged by plain sums; an
// untouched sample is all zeros and adds no colour.
struct Premultiplied
{
    float r = 0, g = 0, b = 0, a = 0;
};

// Zero when (x, y) lies on the line through a and b, otherwise signed by the side it lies on. For
// a = (0, 0), b = (4, 0) and the point (1, 2) it gives 4 * 2 - 0 * 1 = 8.
float Edge(Engine::Vector2 a, Engine::Vector2 b, float x, float y) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); }

std::string Colour(const Engine::Color& color)
{
    std::ostringstream text;
    const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    text << "fill=\"rgb(" << channel(color.r) << "," << channel(color.g) << "," << channel(color.b) << ")\"";
    if (color.a < 1.0f)
        text << " fill-opacity=\"" << color.a << "\"";
    return text.str();
}
} // namespace

IconPainter::IconPainter(const Engine::Sprite& sprite) : m_sprite(sprite)
{
    const Engine::Rect bounds = sprite.Bounds();
    // The farthest reach from the origin, not half the extent, keeps the origin at the icon's
    // centre: bounds from -3 to 1 across and -2 to 2 up give 3.
    m_half = std::max({std::abs(bounds.x), std::abs(bounds.y), std::abs(bounds.XMax()), std::abs(bounds.YMax())});
}

Engine::Image IconPainter::Paint(int size) const
{
    const int side = size * kSamples;
    std::vector<Premultiplied> samples(static_cast<std::size_t>(side) * side);
    const Engine::Mesh& mesh = m_sprite.GetMesh();
    // Sprite units (y up, centred) to sample coordinates (y down).
    const float scale = static_cast<float>(side) / (2.0f * m_half);
    // With size 16 and m_half 2, side is 64 and scale 16, so (-2, 2) lands on (0, 0) and (2, -2)
    // on (64, 64).
    const auto place = [&](Engine::Vector2 p) { return Engine::Vector2{(p.x + m_half) * scale, (m_half - p.y) * scale}; };
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    {
        std::array<Engine::MeshVertex, 3> corner = {mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                                                    mesh.vertices[mesh.indices[i + 2]]};
        std::array<Engine::Vector2, 3> p = {place(corner[0].position), place(corner[1].position), place(corner[2].position)};
        // Swapping two corners of a triangle wound the other way makes its inside the non-negative
        // side of all three edges, which the sample test below relies on.
        if (Edge(p[0], p[1], p[2].x, p[2].y) < 0.0f)
            std::swap(p[1], p[2]);
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
        const int x1 = std::min(side - 1, static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
        const int y1 = std::min(side - 1, static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
        // The shapes colour their triangles evenly: the first corner's colour is the triangle's.
        const Engine::Color32 c = corner[0].color;
        const float alpha = c.a / 255.0f;
        const Premultiplied paint{c.r / 255.0f * alpha, c.g / 255.0f * alpha, c.b / 255.0f * alpha, alpha};
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
            {
                const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
                // Half-open edges, so two triangles that share an edge cover each sample once.
                const float e0 = Edge(p[0], p[1], cx, cy), e1 = Edge(p[1], p[2], cx, cy), e2 = Edge(p[2], p[0], cx, cy);
                if (e0 < 0.0f || e1 < 0.0f || e2 < 0.0f || (e0 == 0.0f && e1 == 0.0f))
                    continue;
                Premultiplied& s = samples[static_cast<std::size_t>(y) * side + x];
                // Later triangles go over earlier ones, so mesh order is paint order. Half-opaque
                // white over opaque black gives 0.5 + 0 * 0.5 = 0.5 in red and 0.5 + 1 * 0.5 = 1
                // in alpha.
                s = {paint.r + s.r * (1 - alpha), paint.g + s.g * (1 - alpha), paint.b + s.b * (1 - alpha),
                     paint.a + s.a * (1 - alpha)};
            }
    }
    Engine::Image image;
    image.Resize(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            Premultiplied sum;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                {
                    const Premultiplied& s = samples[static_cast<std::size_t>(y * kSamples + sy) * side + x * kSamples + sx];
                    sum = {sum.r + s.r, sum.g + s.g, sum.b + s.b, sum.a + s.a};
                }
            const float n = kSamples * kSamples;
            const float a = sum.a / n;
            // Averages, then divides the alpha back out, because the image takes plain colour.
            // With 8 of 16 samples opaque red, a is 0.5 and red is 8 / 16 / 0.5 = 1, so the edge
            // pixel stays full red (255) at alpha 128. A pixel with no coverage skips the division
            // by zero.
            const auto channel = [&](float v) {
                return static_cast<std::uint8_t>(a > 0 ? std::lround(std::clamp(v / n / a, 0.0f, 1.0f) * 255.0f) : 0);
            };
            image.Set(x, y, {channel(sum.r), channel(sum.g), channel(sum.b), static_cast<std::uint8_t>(std::lround(a * 255.0f))});
        }
    return image;
}

std::string IconPainter::Svg() const
{
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"" << -m_half << " "
        << -m_half << " " << 2 * m_half << " " << 2 * m_half << "\">\n";
    for (const Engine::SpriteShape& shape : m_sprite.Shapes())
    {
        // The sprite's y points up and its angles turn counter-clockwise; SVG's y points down.
        svg << "  <g transform=\"translate(" << shape.offset.x << " " << 0.0f - shape.offset.y + 0.0f << ") rotate(" << 0.0f - shape.rotation + 0.0f
            << ") scale(" << shape.scale.x << " " << shape.scale.y << ")\">";
        switch (shape.kind)
        {
        case Engine::ShapeKind::Circle:
            svg << "<circle r=\"" << shape.radius << "\" " << Colour(shape.color) << "/>";
            break;
        case Engine::ShapeKind::Ring:
        {
            std::string stroke = Colour(shape.color);
            // Relies on Colour putting the fill attribute first: fill="rgb(255,0,0)"
            // fill-opacity="0.5" becomes stroke="rgb(255,0,0)" stroke-opacity="0.5".
            stroke.replace(0, 4, "stroke");
            if (const std::size_t opacity = stroke.find("fill-opacity"); opacity != std::string::npos)
                stroke.replace(opacity, 4, "stroke");
            // SVG centres a stroke on its path, so radius 10 and width 2 need a circle of radius 9
            // to cover 8 to 10.
            svg << "<circle r=\"" << shape.radius - shape.width / 2 << "\" fill=\"none\" stroke-width=\"" << shape.width
                << "\" " << stroke << "/>";
            break;
        }
        case Engine::ShapeKind::RoundedRect:
            svg << "<rect x=\"" << -shape.size.x / 2 << "\" y=\"" << -shape.size.y / 2 << "\" width=\"" << shape.size.x
                << "\" height=\"" << shape.size.y << "\" rx=\"" << shape.cornerRadius << "\" " << Colour(shape.color) << "/>";
            break;
        case Engine::ShapeKind::Polygon:
            if (!shape.points.empty())
            {
                svg << "<polygon points=\"";
                for (const Engine::Vector2& point : shape.points)
                    svg << point.x << "," << -point.y << " ";
                svg << "\" " << Colour(shape.color) << "/>";
                break;
            }
            // A polygon without points ends in the same exception as an unknown kind.
            [[fallthrough]];
        default:
            throw std::runtime_error("the icon's sprite has a shape the SVG writer does not draw");
        }
        svg << "</g>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}
