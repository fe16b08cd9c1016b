#include "engine/scene/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace brimbo {

void ThrowNullRef(const std::type_info& pointer) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(pointer.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw std::logic_error(std::string("followed an empty reference of type ") + (name ? name.get() : pointer.name()));
}

}  // namespace brimbo
