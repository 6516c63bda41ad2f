#pragma once

#include "Platform/Core/Color.h"
#include "Platform/Localization/LocalizedString.h"
#include "Scripts/DataManagement/AssetReference.h"
#include "Scripts/DataManagement/Match/SkimmoGameType.h"
#include "Scripts/Rules/CourseCatalog.h"

namespace pw {

using rules::ParValues;
using rules::SkimmoStarRankType;
using rules::TRAINING_GROUND_COURSE_ID;

struct Hole : rules::HoleRecord {
    /// Only lowest flaps has pars; any other game type throws `ArgumentOutOfRangeException`.
    SkimmoStarRankType CalculateStarRank(int score, SkimmoGameType gameType, bool includeSuper) const;
};

struct Course : rules::CourseInfo {
    explicit Course(const rules::CourseRecord& record);

    LocalizedString LocalizedName;
    std::vector<Hole> Holes;

    int HoleCount() const { return static_cast<int>(Holes.size()); }
    /// None for an index out of range.
    const Hole* TryGetHole(int index) const;
    AssetReferenceSkimmoMusic MusicReference() const { return {Music}; }

    int GetStarRequirement() const { return GlobalIndex * rules::StarsPerCourseUnlock; }
    bool IsUnlocked(int stars) const { return stars >= GetStarRequirement(); }
    /// For the player on this device. Without a session, everything is unlocked.
    bool IsUnlocked() const;
};

struct World : rules::WorldRecord {
    explicit World(const rules::WorldRecord& record);

    LocalizedString LocalizedName;
    /// In play order.
    std::vector<const Course*> Courses;

    int CourseCount() const { return static_cast<int>(Courses.size()); }
    Color ThemeColor() const;

    int GetStarRequirement() const { return FirstCourseGlobalIndex * rules::StarsPerCourseUnlock; }
    bool IsUnlocked(int stars) const { return stars >= GetStarRequirement(); }
    /// For the player on this device. Without a session, everything is unlocked.
    bool IsUnlocked() const;
};

} // namespace pw
