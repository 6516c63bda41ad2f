#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pw::holes {

using Paths = std::vector<std::filesystem::path>;

/// The given hole files and all below the given folders, sorted.
Paths FindHoles(const Paths& filesAndFolders);

/// Runs `job` on each hole in a process of its own with a fresh engine, `jobs` at a time, since a process holds one
/// world. Prints what each returns or throws as it ends, and returns how many threw or crashed.
int ForEachHole(const Paths& holes, int jobs, const std::function<std::string(const std::filesystem::path&)>& job);

} // namespace pw::holes
