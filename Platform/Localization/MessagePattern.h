#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <variant>

/// ICU message patterns, in UTF-8. Both functions throw for a pattern that does not parse.
namespace pw::MessagePattern {

using Values = std::map<std::string, std::variant<std::string, std::int64_t, double>>;

/// A placeholder without a value stays as it is.
std::string Format(const std::string& pattern, const std::string& language, const Values& values);

std::set<std::string> ArgumentNames(const std::string& pattern);

} // namespace pw::MessagePattern
