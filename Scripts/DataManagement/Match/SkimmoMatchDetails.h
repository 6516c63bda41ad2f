#pragma once

#include "Platform/Core/Json.h"
#include "Scripts/DataManagement/Match/SkimmoGameType.h"

#include <optional>
#include <string>

namespace pw {

struct Course;
struct Hole;

/// How a match is set up. Peers exchange it as JSON, through `SkimmoSerialization`. Durations are seconds.
struct SkimmoMatchDetails {
    enum class SelectionType : std::uint8_t { Specified, Random };

    /// With random course selection, the id that asks the server to draw one.
    static constexpr const char* RandomCourseID = "random";
    static constexpr int NoHoleChosen = -1;

    /// A development launch: no course is looked up, and there is no next hole.
    bool IsSandbox = false;
    SkimmoGameModeType GameMode = SkimmoGameModeType::SinglePlayer;
    std::optional<std::string> RelayCode;
    int MaxPlayers = 20;
    SkimmoGameType GameType = SkimmoGameType::LowestFlaps;
    SelectionType CourseSelectionType = SelectionType::Random;
    std::string CourseID = RandomCourseID;
    SelectionType HoleSelectionType = SelectionType::Random;
    /// Within the course, from 0.
    int HoleIndex = 0;
    /// 0 is no time limit.
    float RoundDuration = 0;
    /// In a race, the most time that remains once a bird has finished.
    float OvertimeDuration = 10;
    /// A bird that wins this many rounds has the points to win the match.
    int MinRounds = 3;
    float CountdownDuration = 5.5f;
    float LobbyDuration = 3;
    float GameOverDuration = 4;

    static const JsonSchema<SkimmoMatchDetails>& Schema();

    static SkimmoMatchDetails CreateSinglePlayerLowestFlapsDetails(const Hole& hole, const Course& course);
    static SkimmoMatchDetails CreateSinglePlayerMatchDetails(const Hole& hole, SkimmoGameType gameType);
    static SkimmoMatchDetails CreateSandboxDetails();
    static SkimmoMatchDetails CreateFriendlyMatchDetails();

    /// Back to the defaults with no hole chosen, keeping the mode, the course and how both are selected.
    void Reset();

    /// Empty for a course that is still to be drawn. Throws for an unknown course, and before the courses are loaded.
    std::string CourseAssetKey() const;
    /// Obsolete, and says so in the log: set `CourseID`.
    void SetCourseAssetKey(const std::optional<std::string>& key);

    bool operator==(const SkimmoMatchDetails&) const = default;
};

} // namespace pw
