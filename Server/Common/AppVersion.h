#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace pw::server {

/// The numbers of a version such as "1.2.3": one to four parts of decimal digits, and nothing else. None for what is
/// not a version.
std::optional<std::vector<int>> ParseAppVersion(std::string_view text);

/// Whether `version` is `minimum` or later. Missing parts count as 0, so "1.2" is "1.2.0".
bool IsAtLeast(const std::vector<int>& version, const std::vector<int>& minimum);

} // namespace pw::server
