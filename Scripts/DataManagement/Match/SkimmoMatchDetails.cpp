/*
 * Builds, resets and serializes the settings of a match, and turns the chosen course id into an
 * asset key. The factories start either from the shared solo settings or from the defaults in the
 * struct, and then set only what differs. Only the course id is stored; the asset key is looked up
 * in LevelDatabase on each call, so the database must be initialized before the key is read.
 */
#include "Scripts/DataManagement/Match/SkimmoMatchDetails.h"

#include "Platform/Core/Log.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/Framework/Session/TarvoKey.h"

namespace pw {

namespace {

/// One round for one bird, which starts as soon as the level is there.
SkimmoMatchDetails SoloDetails() {
    // Members not named here keep the defaults of the struct: no round time limit, random
    // selection of course and hole, and hole index 0. The names must stay in the order of
    // declaration, as C++ requires of designated initializers.
    return {
        .MaxPlayers = 1,
        .OvertimeDuration = 0,
        .MinRounds = 1,
        .CountdownDuration = 0,
        .LobbyDuration = 0,
        .GameOverDuration = 1,
    };
}

} // namespace

// The third value of an entry stands in for an absent member. Most of these repeat the defaults of
// the struct, so a change there has to be made here too.
const JsonSchema<SkimmoMatchDetails>& SkimmoMatchDetails::Schema() {
    using Self = SkimmoMatchDetails;
    // Unlike in a new record, an absent selection type means "specified".
    static const JsonSchema<Self> schema{
        {"is_sandbox", &Self::IsSandbox},
        {"game_mode", &Self::GameMode},
        {TarvoKey::RelayCode, &Self::RelayCode},
        {TarvoKey::MaxPlayers, &Self::MaxPlayers, 20},
        {"game_type", &Self::GameType, SkimmoGameType::LowestFlaps},
        {"course_selection_type", &Self::CourseSelectionType, SelectionType::Specified},
        {"course_id", &Self::CourseID, RandomCourseID},
        {"hole_selection_type", &Self::HoleSelectionType, SelectionType::Specified},
        {"hole", &Self::HoleIndex},
        {"round_duration", &Self::RoundDuration},
        {"ot_duration", &Self::OvertimeDuration, 10},
        {"min_rounds", &Self::MinRounds, 3},
        {"countdown_length", &Self::CountdownDuration, 5.5f},
        {"lobby_duration", &Self::LobbyDuration, 3},
        {"game_over_duration", &Self::GameOverDuration, 4},
    };
    return schema;
}

SkimmoMatchDetails SkimmoMatchDetails::CreateSinglePlayerLowestFlapsDetails(const Hole& hole, const Course& course) {
    SkimmoMatchDetails details = CreateSinglePlayerMatchDetails(hole, SkimmoGameType::LowestFlaps);
    // The given course wins over the course id that the call above took from the hole, so this has
    // to come second.
    details.CourseID = course.CourseID;
    return details;
}

SkimmoMatchDetails SkimmoMatchDetails::CreateSinglePlayerMatchDetails(const Hole& hole, SkimmoGameType gameType) {
    SkimmoMatchDetails details = SoloDetails();
    details.GameType = gameType;
    details.CourseSelectionType = SelectionType::Specified;
    details.CourseID = hole.CourseID;
    details.HoleSelectionType = SelectionType::Specified;
    details.HoleIndex = hole.Index;
    return details;
}

SkimmoMatchDetails SkimmoMatchDetails::CreateSandboxDetails() {
    SkimmoMatchDetails details = SoloDetails();
    details.IsSandbox = true;
    return details;
}

SkimmoMatchDetails SkimmoMatchDetails::CreateFriendlyMatchDetails() {
    return {
        .GameMode = SkimmoGameModeType::FriendlyMatch,
        .MaxPlayers = 8,
        .GameType = SkimmoGameType::Race,
        .RoundDuration = 45,
        .LobbyDuration = 1.5f,
    };
}

// The right-hand side is built completely before it is assigned, so it still reads the old values.
// A friendly match with 8 players, Race and 45-second rounds comes out with 20 players,
// LowestFlaps and no time limit, and its relay code is gone.
void SkimmoMatchDetails::Reset() {
    *this = SkimmoMatchDetails{
        .IsSandbox = IsSandbox,
        .GameMode = GameMode,
        .CourseSelectionType = CourseSelectionType,
        .CourseID = CourseID,
        .HoleSelectionType = HoleSelectionType,
        .HoleIndex = NoHoleChosen,
    };
}

std::string SkimmoMatchDetails::CourseAssetKey() const {
    if (!LevelDatabase::IsInitialized())
        throw InvalidOperationException("LevelDatabase is not initialized yet");
    if (CourseID.empty())
        throw InvalidOperationException("Set CourseID before accessing CourseAssetKey. CourseID = " + CourseID);
    if (const auto location = LevelDatabase::TryGetCourseLocation(CourseID))
        return *location;
    // The lookup comes first, so a known id gives its key even under random selection. The id is
    // tested as well as the type because JSON with neither member yields Specified together with
    // "random".
    if (CourseSelectionType == SelectionType::Random || CourseID == RandomCourseID)
        return {};

    std::string message = "CourseID " + CourseID + " not found in LevelDatabase";
    for (const Course* course : LevelDatabase::AllCourses())
        message += "\n" + course->CourseID;
    throw MissingReferenceException(message);
}

void SkimmoMatchDetails::SetCourseAssetKey(const std::optional<std::string>& key) {
    Log::Warning("CourseAssetKey is a calculated field. Set the CourseId property instead.");
    // No key, like an unknown one below, leaves CourseID as it was. CourseSelectionType is not
    // touched in any case.
    if (!key)
        return;
    if (const Course* course = LevelDatabase::TryGetCourseByAssetKey(*key))
        CourseID = course->CourseID;
    else
        Log::Error("CourseAssetKey {0} is not found in the LevelDatabase. Ignoring set.", *key);
}

} // namespace pw
