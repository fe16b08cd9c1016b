/*
 * Throws the error for following an empty Ref, naming the pointer type readably, or by its raw
 * name if demangling yields null.
 */
#include "engine/scene/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "base/owned.h"

namespace brimbo {

void ThrowNullRef(const std::type_info& pointer) {
    const Owned<char, std::free> name(abi::__cxa_demangle(pointer.name(), nullptr, nullptr, nullptr));
    throw std::logic_error(std::string("followed an empty reference of type ") + (name ? name.get() : pointer.name()));
}

}  // namespace brimbo
