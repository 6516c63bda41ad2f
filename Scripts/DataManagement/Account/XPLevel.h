#pragma once

#include "Platform/Core/Task.h"
#include "Scripts/Rules/ExperienceLevels.h"

#include <optional>

namespace pw {

/// One row of the player-level table and, class-wide, the table. The look-ups are those of `rules::ExperienceLevels`.
struct XPLevel : rules::ExperienceLevel {
    static constexpr const char* ShippedLevelsKey = "XPLevelsMetaData.json";

    /// Loads the shipped data file on the first call. Every caller gets that load's outcome.
    static Task<> Initialize(const std::string& key = ShippedLevelsKey);
    static bool IsInitialized();
    /// Replaces the table with the backend's.
    static Task<> ReadCloudXPLevelsMetaDataAsync();

    /// Empty until loaded.
    static const rules::ExperienceLevels& Levels() { return s_levels; }

    static std::optional<XPLevel> GetLevel(int level);
    static XPLevel GetMaxLevel() { return {s_levels.GetMaxLevel()}; }
    static XPLevel GetLevelFromXp(int xp) { return {s_levels.GetLevelFromXp(xp)}; }
    static int GetXpRemainingInCurrentLevel(int xp) { return s_levels.GetXpRemainingInCurrentLevel(xp); }
    static int GetXpEarningRequirement(int level) { return s_levels.GetXpEarningRequirement(level); }
    static float GetLevelPercentDone(int xp, int level) { return s_levels.GetLevelPercentDone(xp, level); }
    static float GetLevelPercentRemaining(int xp, int level) { return s_levels.GetLevelPercentRemaining(xp, level); }

    std::string ToString() const { return Write().dump(); }

private:
    static Task<> Load(std::string key);

    static inline rules::ExperienceLevels s_levels;
    static inline std::optional<Task<>> InitializationTask;
};

} // namespace pw
