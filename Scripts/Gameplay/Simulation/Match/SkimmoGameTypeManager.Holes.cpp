/*
 * Chooses the level for the next hole, puts the birds on its tee and restarts a round. The course
 * is settled before the hole, because the hole is looked up in `CurrentCourse`. What a random draw
 * yields is written into the session's match details and looked up from there, like a choice made
 * by hand.
 */
#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"

#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/Gameplay/Simulation/Nodes/LevelManager.h"
#include "Scripts/Infrastructure/Extensions/CollectionExtensions.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"

namespace pw {

namespace {

using SelectionType = SkimmoMatchDetails::SelectionType;

const Course& DrawUnlockedCourse() {
    std::vector<const Course*> courses = LevelDatabase::AllCourses();
    // The training ground is matched as a part of the id, so a course whose id merely contains it
    // is left out too.
    std::erase_if(courses, [](const Course* course) {
        return !course->IsUnlocked() || course->CourseID.find(TRAINING_GROUND_COURSE_ID) != std::string::npos;
    });
    if (courses.empty())
        throw InvalidOperationException("There is no unlocked course to choose from.");
    return *CollectionExtensions::GetRandom(courses);
}

} // namespace

// Only the server outside the sandbox gets a key. The sandbox plays the level already in the
// scene, and just works out which hole that is.
Task<std::string> SkimmoGameTypeManager::DetermineLevelKeyAsync() {
    if (MatchDetails().IsSandbox) {
        IdentifySandboxHole();
        co_return "";
    }
    if (!IsServer())
        co_return "";

    CurrentCourse = &LoadCourse();
    Log::Info("Chose course '{0}'", CurrentCourse->CourseID);
    LevelDatabase::UpdateLastPlayedData(*CurrentCourse);

    CurrentHole = &ChooseHole();
    Log::Info("Chose level {0}, hole {1}", CurrentCourse->CourseID, CurrentHole->Index);
    // The results are unchanged here, but their listeners run again with the new course and hole
    // in place.
    PublishMatchResults();
    co_return CurrentHole->LevelTemplateKey;
}

// A sandbox level that is one of the game's holes is named "<course id>-<hole index>".
void SkimmoGameTypeManager::IdentifySandboxHole() {
    const auto& levels = SkimmoNetworkGameManager::Singleton()->LevelAnchor().Children();
    const std::string name = levels.empty() ? "" : levels.front()->Name();
    // Without a hyphen, `find` gives `npos` and the whole name is tried as the course id.
    const Course* course = LevelDatabase::TryGetCourse(name.substr(0, name.find('-')), true);
    const bool endsInDigit = !name.empty() && name.back() >= '0' && name.back() <= '9';

    // Only the last character counts as the index: "meadow-3" gives the course "meadow" and its
    // hole 3. Failing that, the match details' hole index decides and `CurrentCourse` stays as it
    // was.
    CurrentHole = course && endsInDigit ? course->TryGetHole(name.back() - '0') : nullptr;
    if (CurrentHole)
        CurrentCourse = course;
    else
        CurrentHole = LevelDatabase::TryGetHole(MatchDetails().HoleIndex);
}

// Although const, this changes the session's details: a random id is overwritten with the drawn
// one, until `OnServerGameStateChanged` restores it at game over.
const Course& SkimmoGameTypeManager::LoadCourse() const {
    SkimmoMatchDetails& details = MatchDetails();
    const bool isRandom = details.CourseSelectionType == SelectionType::Random;
    // Naming the course keeps it for the rest of the match. A session without details names none either.
    if (details.CourseID == SkimmoMatchDetails::RandomCourseID)
        details.CourseID = DrawUnlockedCourse().CourseID;
    if (details.CourseID.empty())
        throw ArgumentException(fmt::format("The {0}'s {1} was set to {2}, but no {3} was set!", "MatchDetails",
                                            "CourseSelectionType", "Specified", "CourseID"),
                                "CourseID");

    const bool isTraining = !isRandom && details.CourseID == TRAINING_GROUND_COURSE_ID;
    if (const Course* course = LevelDatabase::TryGetCourse(details.CourseID, isTraining))
        return *course;
    throw ArgumentException("There is no course '" + details.CourseID + "'.", "CourseID");
}

// Random holes are drawn without repeats until the list is used up: with three holes, three draws
// play each once, and the fourth refills the list. The entries point into the course's own holes.
const Hole& SkimmoGameTypeManager::ChooseHole() {
    SkimmoMatchDetails& details = MatchDetails();
    if (details.HoleSelectionType == SelectionType::Random) {
        if (AvailableHoles.empty()) {
            for (const Hole& hole : CurrentCourse->Holes)
                AvailableHoles.push_back(&hole);
        }
        details.HoleIndex = CollectionExtensions::TakeRandom(AvailableHoles)->Index;
    } else if (details.HoleIndex == SkimmoMatchDetails::NoHoleChosen) {
        throw InvalidOperationException(fmt::format("The {0}' {1} was set to {2}, but no {3} was set!", "MatchDetails",
                                                    "HoleSelectionType", "Specified", "HoleIndex"));
    }

    if (const Hole* hole = CurrentCourse->TryGetHole(details.HoleIndex))
        return *hole;
    throw ArgumentOutOfRangeException(
        fmt::format("The course '{0}' has no hole {1}.", CurrentCourse->CourseID, details.HoleIndex), "HoleIndex");
}

void SkimmoGameTypeManager::OnHoleLoaded(SceneObject& level) {
    CurrentHoleObject = &level;
    const SkimmoBirdPosition tee = LevelManager::Current()->InitialSpawnPosition();
    for (SkimmoNetworkBird* bird : AllBirds()) {
        bird->ResetFlapCount();
        bird->BirdRigidBody().SetBodyType(BodyType2D::Kinematic);
        bird->RepositionImmediate(tee, true, GameState::UNDEFINED, GameState::ALL);
        bird->UpdateLastGoodPosition(tee);
    }
}

void SkimmoGameTypeManager::OnClientLoadedHoled(NetworkPlayer* player) {
    if (!IsServer() || !player)
        return;
    DebugLog("Readying SkimmoPlayer.");
    player->IsReady.SetValue(true);
    IsRestarting = false;
}

void SkimmoGameTypeManager::OnHoleUnloaded() {
    DisableAllBirds();
}

void SkimmoGameTypeManager::RestartRound() {
    if (!IsRestarting)
        RestartBehindCover();
}

// `IsRestarting` is set before the first wait, so `RestartRound` turns further calls away while
// the cover closes. Without a transition manager the round restarts uncovered.
Task<> SkimmoGameTypeManager::RestartBehindCover() {
    IsRestarting = true;
    if (TransitionManager::Instance()) {
        // The cover refuses to move while it is moving.
        while (TransitionManager::IsTransitioning())
            co_await NextFrame();
        co_await TransitionManager::Instance()->FadeInAsync();
    }
    MatchScreen::ClearBackdropEvent.Raise();
    // Must name the base class: a plain call would reach the override above, which does nothing
    // while `IsRestarting` is set.
    GameTypeManager::RestartRound();
    IsRestarting = false;
}

} // namespace pw
