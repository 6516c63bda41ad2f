#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace pw::Files {

/// The whole file, or none if there is no such file. Throws if it exists but cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

enum class Access { Default, OwnerOnly };

/// Replaces the file in one step, making its folder if need be: whenever the program dies, the file holds either all of
/// the old content or all of the new. Throws on failure, leaving the old.
void WriteAtomically(const std::filesystem::path& file, std::string_view content, Access access = Access::Default);

} // namespace pw::Files
