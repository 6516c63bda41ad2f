#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace pw::Files {

/// The whole file, or none if there is no such file. Throws if it exists but cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

enum class Access { Default, OwnerOnly };

/// Replaces the file in one step, making its folder if need be: whenever the program dies, the file holds either all of
/// the old content or all of the new. Throws on failure, leaving the old.
void WriteAtomically(const std::filesystem::path& file, std::string_view content, Access access = Access::Default);

/// For tests of a full or read-only disk (`std::errc::no_space_on_device`, `std::errc::read_only_file_system`): from
/// now on every write fails with that error as the system would report it, until this is called with none.
void SimulateWriteFailure(std::optional<std::errc> failure);

} // namespace pw::Files
