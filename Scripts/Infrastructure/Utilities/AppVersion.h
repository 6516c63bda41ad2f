/*
 * Holds the build's version and branch as compile-time text and hands each out as a new
 * `std::string`.
 */
#pragma once

#include <string>

namespace pw::AppVersion {

inline constexpr const char* Version = "v1.0.4 (218)";
inline constexpr const char* GitBranch = "release";

inline std::string GetVersionString() {
    return Version;
}

inline std::string GetBranchString() {
    return GitBranch;
}

} // namespace pw::AppVersion
