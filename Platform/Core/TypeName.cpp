#include "Platform/Core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace pw {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string_view name = demangled ? demangled.get() : type.name();
    // What QML creates is a subclass of the type that was asked for.
    if (constexpr std::string_view wrapper = "QQmlPrivate::QQmlElement<"; name.starts_with(wrapper))
        name.remove_prefix(wrapper.size());
    name = name.substr(0, name.find_first_of("<>*"));
    if (const size_t scope = name.rfind("::"); scope != std::string_view::npos)
        name.remove_prefix(scope + 2);
    return std::string(name);
}

} // namespace pw
