/*
 * Answers questions about player levels from a table of the experience at which each begins. Read
 * fills the rows, and the lookups search them by level number or by experience. The progress
 * methods combine a level's start with that of the next. Rows keep the order of the file and are
 * not sorted, so the input must already ascend.
 */
#include "Scripts/Rules/ExperienceLevels.h"

#include <algorithm>

namespace pw::rules {
namespace {

const ExperienceLevel& Required(const ExperienceLevel* row) {
    if (!row)
        throw std::out_of_range("The table of experience levels has no matching element");
    return *row;
}

} // namespace

Json ExperienceLevel::Write() const {
    return {{"level", Level}, {"statusTitle", StatusTitle}, {"experience", Experience}};
}

ExperienceLevels ExperienceLevels::Read(const Json& rows) {
    ExperienceLevels levels;
    // "level" and "experience" are required and throw when missing; a missing title becomes empty
    // text.
    for (const Json& row : rows)
        levels.Rows.push_back({row.at("level"), row.value("statusTitle", ""), row.at("experience")});
    return levels;
}

const ExperienceLevel* ExperienceLevels::GetLevel(int level) const {
    const auto row = std::ranges::find(Rows, level, &ExperienceLevel::Level);
    return row == Rows.end() ? nullptr : &*row;
}

const ExperienceLevel& ExperienceLevels::GetMaxLevel() const {
    return Required(Rows.empty() ? nullptr : &Rows.back());
}

const ExperienceLevel& ExperienceLevels::GetLevelFromXp(int xp) const {
    return Required(FindLevelFromXp(xp));
}

int ExperienceLevels::LevelFromXpOr(int xp, int fallback) const {
    const ExperienceLevel* row = FindLevelFromXp(xp);
    return row ? row->Level : fallback;
}

int ExperienceLevels::GetXpRemainingInCurrentLevel(int xp) const {
    const int level = GetLevelFromXp(xp).Level;
    // The top level is tested first because it has no next row, and StartOf would throw. With
    // starts at 0, 100 and 250 for levels 1 to 3, 150 experience leaves 250 - 150 = 100.
    return IsTop(level) ? 0 : StartOf(level + 1) - xp;
}

int ExperienceLevels::GetXpEarningRequirement(int level) const {
    return IsTop(level) ? 0 : StartOf(level + 1) - StartOf(level);
}

float ExperienceLevels::GetLevelPercentDone(int xp, int level) const {
    // With the same starts, 150 experience at level 2 is (150 - 100) / 150, about 0.33. The
    // top-level test also avoids dividing by its requirement of 0.
    return IsTop(level) ? 0 : static_cast<float>(xp - StartOf(level)) / GetXpEarningRequirement(level);
}

float ExperienceLevels::GetLevelPercentRemaining(int xp, int level) const {
    return IsTop(level) ? 0 : static_cast<float>(StartOf(level + 1) - xp) / GetXpEarningRequirement(level);
}

const ExperienceLevel* ExperienceLevels::FindLevelFromXp(int xp) const {
    // Searching from the end finds the highest level reached. A start counts as reached, so
    // exactly 100 is already level 2.
    const auto row = std::find_if(Rows.rbegin(), Rows.rend(), [&](const auto& row) { return row.Experience <= xp; });
    return row == Rows.rend() ? nullptr : &*row;
}

int ExperienceLevels::StartOf(int level) const {
    return Required(GetLevel(level)).Experience;
}

} // namespace pw::rules
