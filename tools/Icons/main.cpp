// Draws the desktop icons from the eye sprite of the game:
//   zarnith_icons SPRITE.json OUT APPID SIZE...
// writes OUT/hicolor/NxN/apps/APPID.png for each size and OUT/hicolor/scalable/apps/APPID.svg.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "IconPainter.h"
#include "Platform/Engine/Rendering/PngFile.h"
#include "Platform/Engine/Rendering/SpriteJson.h"

// Parses the sprite once, then writes one PNG for each size and a single SVG. A wrong argument
// count returns 2 and a caught exception returns 1; files written before a failure stay in place.
int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    if (argc < 5)
    {
        std::fprintf(stderr, "usage: zarnith_icons SPRITE.json OUT APPID SIZE...\n");
        return 2;
    }
    try
    {
        std::ifstream file(argv[1]);
        std::stringstream text;
        text << file.rdbuf();
        const Engine::Sprite sprite = Engine::SpriteJson::Parse(text.str());
        const IconPainter painter(sprite);
        const fs::path out = fs::path(argv[2]) / "hicolor";
        const std::string appId = argv[3];
        for (int i = 4; i < argc; ++i)
        {
            // A size that does not start with a number makes stoi throw, which ends the run
            // through the catch below.
            const int size = std::stoi(argv[i]);
            const fs::path folder = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
            fs::create_directories(folder);
            // Each size is painted afresh from the triangles, not scaled from another picture. A
            // failed save becomes an exception, so it is reported in the same place as the other
            // errors.
            if (const Engine::WriteResult saved = Engine::PngFile::Save(painter.Paint(size), folder / (appId + ".png")); !saved)
                throw std::runtime_error(saved.error);
        }
        fs::create_directories(out / "scalable" / "apps");
        std::ofstream(out / "scalable" / "apps" / (appId + ".svg")) << painter.Svg();
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "zarnith_icons: %s\n", error.what());
        return 1;
    }
    return 0;
}
