/*
 * Rejects a JSON text that is too long or too deeply nested in one pass over its characters,
 * without building a tree. The size is compared first, so an oversized text costs no scan.
 */
#include "Platform/Engine/JsonLimits.h"

#include "Platform/Engine/Debug.h"

namespace Engine
{
std::string JsonLimits::Check(std::string_view text) const
{
    if (text.size() > maxBytes)
        return Debug::Format("{0} bytes is more than the {1} allowed", text.size(), maxBytes);
    // Brackets inside strings do not nest; a malformed text is left for the parser to describe.
    int depth = 0;
    bool inString = false;
    // True for the one character after a backslash, so in "a\"[" the inner quote does not end the
    // string and the bracket is not counted.
    bool escaped = false;
    for (const char c : text)
    {
        if (inString)
        {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
        {
            if (++depth > maxDepth)
                return Debug::Format("nested deeper than {0} levels", maxDepth);
        }
        else if ((c == ']' || c == '}') && depth > 0)
            --depth;
    }
    return {};
}
} // namespace Engine
