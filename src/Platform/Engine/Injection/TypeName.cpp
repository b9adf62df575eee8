/*
 * Turns a runtime type name into readable form with the C++ ABI demangler where its header exists,
 * and falls back to the raw name otherwise or on failure.
 */
#include "Platform/Engine/Injection/TypeName.h"

#include <cstdlib>
#include <memory>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define ZARNITH_HAS_CXXABI 1
#endif

namespace Engine
{
std::string TypeName(const std::type_info& type)
{
#ifdef ZARNITH_HAS_CXXABI
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && demangled)
        return demangled.get();
#endif
    return type.name();
}
} // namespace Engine
