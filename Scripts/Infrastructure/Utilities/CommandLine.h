#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pw::CommandLine {

/// Each flag, with its leading "-", and the argument after it unless that is a flag too. All in lower case.
using Flags = std::map<std::string, std::optional<std::string>>;

/// Throws if a flag is repeated.
Flags Parse(const std::vector<std::string>& arguments);
/// `Parse` of this process's arguments.
Flags GetCommandlineArgs();

} // namespace pw::CommandLine
