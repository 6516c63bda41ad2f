#pragma once

#include <string>

namespace pw {

struct Locale {
    /// Such as "en".
    std::string Code;
    /// The language's name in that language.
    std::string NativeName;

    bool operator==(const Locale&) const = default;
};

} // namespace pw
