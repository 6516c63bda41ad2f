/*
 * Turns course and world records into runtime objects with localized names, and decides star ranks
 * and unlocking. Courses and worlds share one star check against the current session.
 */
#include "Scripts/DataManagement/Courses/Course.h"

#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

namespace {

bool PlayerHasStars(int requirement) {
    const auto session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>();
    // The null test must come first: without a session the stars are not consulted.
    return !session || session->GetTotalStars() >= requirement;
}

} // namespace

SkimmoStarRankType Hole::CalculateStarRank(int score, SkimmoGameType gameType, bool includeSuper) const {
    if (gameType != SkimmoGameType::LowestFlaps)
        throw ArgumentOutOfRangeException(
            fmt::format("The gameType {0} has no star ranks.", static_cast<int>(gameType)), "gameType");
    return rules::CalculateStarRank(LowestFlapsModePars, score, includeSuper);
}

Course::Course(const rules::CourseRecord& record) : CourseInfo(record), LocalizedName(record.NameKey) {
    for (const rules::HoleRecord& hole : record.Holes)
        Holes.push_back({hole});
}

const Hole* Course::TryGetHole(int index) const {
    // With nine holes, 0 to 8 are valid. The pointer refers into Holes, so it holds only while
    // that vector is unchanged.
    return index >= 0 && index < HoleCount() ? &Holes[index] : nullptr;
}

bool Course::IsUnlocked() const {
    return PlayerHasStars(GetStarRequirement());
}

World::World(const rules::WorldRecord& record) : WorldRecord(record), LocalizedName(record.NameKey) {}

Color World::ThemeColor() const {
    return QColor(QString::fromStdString(ButtonThemeColor));
}

// Uses the same multiplier as a course, so a world whose FirstCourseGlobalIndex is 0 needs no
// stars.
bool World::IsUnlocked() const {
    return PlayerHasStars(GetStarRequirement());
}

} // namespace pw
