/*
 * Tests containment by climbing parents up to the scope's own transform, and keeps the enabled
 * scopes in a shared list whose last entry is the current one.
 */
#include "Platform/Engine/UI/FocusScope.h"

#include <algorithm>

#include "Platform/Engine/Transform.h"

namespace Engine
{
bool FocusScope::Contains(const Transform& transform) const
{
    for (const Transform* at = &transform; at != nullptr; at = at->Parent())
        if (at == &GetTransform())
            return true;
    return false;
}

void FocusScope::OnEnable() { s_enabled.push_back(this); }

void FocusScope::OnDisable() { std::erase(s_enabled, this); }
} // namespace Engine
