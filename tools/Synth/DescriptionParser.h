#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "Description.h"

namespace Engine::Synth
{
struct DescriptionError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Reads the text descriptions of sounds and songs (the format is described in assets/Audio/README.md).
// Any mistake throws a DescriptionError naming the file and line.
class DescriptionParser
{
public:
    static void Parse(std::string_view text, const std::string& fileName, Descriptions& into);
};
} // namespace Engine::Synth
