#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace pw {

/// The name of a type without namespace, enclosing classes or template arguments.
std::string TypeName(const std::type_info& type);

/// The same, also for a type that is only declared.
template <class T>
std::string TypeName() {
    return TypeName(typeid(T*));
}

/// The name of the most derived type of `object`.
template <class T>
std::string TypeNameOf(const T& object) {
    return TypeName(typeid(object));
}

} // namespace pw
