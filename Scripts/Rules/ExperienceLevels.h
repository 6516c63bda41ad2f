#pragma once

#include "Scripts/Rules/DataFile.h"

#include <string>
#include <vector>

namespace pw::rules {

struct ExperienceLevel {
    int Level = 0;
    std::string StatusTitle;
    /// The experience at which the level begins.
    int Experience = 0;

    Json Write() const;
};

/// The player levels, ascending and without gaps. Asking for a row that is not there throws `std::out_of_range`.
struct ExperienceLevels {
    std::vector<ExperienceLevel> Rows;

    /// Reads the array found under "xp_levels".
    static ExperienceLevels Read(const Json& rows);

    /// Null when there is no such level.
    const ExperienceLevel* GetLevel(int level) const;
    const ExperienceLevel& GetMaxLevel() const;
    const ExperienceLevel& GetLevelFromXp(int xp) const;
    /// The level that `xp` reaches, or `fallback` when it reaches none.
    int LevelFromXpOr(int xp, int fallback) const;

    /// These four are 0 at the top level. The fractions are not clamped.
    int GetXpRemainingInCurrentLevel(int xp) const;
    int GetXpEarningRequirement(int level) const;
    float GetLevelPercentDone(int xp, int level) const;
    float GetLevelPercentRemaining(int xp, int level) const;

private:
    const ExperienceLevel* FindLevelFromXp(int xp) const;
    bool IsTop(int level) const { return level == GetMaxLevel().Level; }
    int StartOf(int level) const;
};

} // namespace pw::rules
