/*
 * Keeps the match's results and the round's clock. At each kick-off the server opens a new round
 * result that carries the total scores over, and `EndRound` completes it. Publishing raises the
 * local event and sends the whole results as JSON, with which a guest replaces its own copy. The
 * clock compares server time with two network variables, in which 0 means that no time is set.
 */
#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"

#include "Scripts/DataManagement/Courses/Course.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Infrastructure/Serialization/SkimmoSerialization.h"

namespace pw {

void SkimmoGameTypeManager::SetMatchResults(SkimmoMatchResult results) {
    _currentMatchResults = std::move(results);
    PublishMatchResults();
}

// A guest also gets here, through `OnMatchResultsSent` and `SetMatchResults`. It only raises the
// event, since the server check keeps it from sending the results on.
void SkimmoGameTypeManager::PublishMatchResults() {
    MatchResultsChangedEvent.Raise(_currentMatchResults);
    if (IsServer())
        SendMatchResultsRpc(SkimmoSerialization::SerializeAllJSON(_currentMatchResults), AllGuests());
}

// Answers the asker alone. The server itself needs no answer, as it holds the results already.
void SkimmoGameTypeManager::OnMatchResultsRequested(RpcSender sender) {
    if (sender.Id != ServerClientId)
        SendMatchResultsRpc(SkimmoSerialization::SerializeAllJSON(_currentMatchResults), {{sender.Id}});
}

void SkimmoGameTypeManager::OnMatchResultsSent(const std::optional<std::string>& text) {
    if (!text)
        return;
    DebugLog("Client received Match Results Update:\n" + *text);
    SetMatchResults(SkimmoSerialization::DeserializeJSON<SkimmoMatchResult>(*text));
}

double SkimmoGameTypeManager::ServerTime() const {
    return Network()->ServerTime().Time;
}

float SkimmoGameTypeManager::ElapsedHoleTime() const {
    const float start = RoundStartTime.Value();
    return RoundStarted && start != 0 ? static_cast<float>(ServerTime()) - start : 0;
}

// With an end at 160 and a server time of 130, 30 seconds remain. The value is not clamped, so it
// falls below 0 once the end has passed.
float SkimmoGameTypeManager::RoundTimeRemaining() const {
    const float end = RoundEndTime.Value();
    return RoundStarted && end != 0 ? end - static_cast<float>(ServerTime()) : RoundDuration;
}

// The duration must be checked first: without a limit the end equals the start, and the round
// would time out at once.
bool SkimmoGameTypeManager::HasRoundTimedOut() const {
    return RoundStarted && MatchDetails().RoundDuration > 0 && ServerTime() >= RoundEndTime.Value();
}

// Four birds give 3 points per hole, and with 3 minimum rounds the match is won at 9. The lower
// bound of 1 keeps a lone bird from having a goal of 0 points.
void SkimmoGameTypeManager::CalculateScoreToWin() {
    const int birdCount = static_cast<int>(TrackedBirdsThisMatch.Count());
    MaxPointsPerHole = std::max(birdCount - 1, 1);
    PointsToWinMatch.SetValue(MaxPointsPerHole * MatchDetails().MinRounds);
    DebugLog(fmt::format("{0} Updating points for this match, birds:{1}, pointsToWin:{2},  pointsPerHole:{3}", Tag(),
                         birdCount, PointsToWinMatch.Value(), MaxPointsPerHole));
}

void SkimmoGameTypeManager::OnKickOffPlay() {
    GameTypeManager::OnKickOffPlay();
    if (IsServer()) {
        RoundWinners.clear();
        RoundStartTime.SetValue(static_cast<float>(ServerTime()));
        // Built on the stored start rather than a second reading of the clock, so the two lie
        // exactly one duration apart.
        RoundEndTime.SetValue(RoundStartTime.Value() + RoundDuration);
        BeginRoundResult();
    }
    for (SkimmoNetworkBird* bird : AllBirds()) {
        bird->SetStateFlag(GameState::ACTIVE);
        bird->ResetFlapCount();
    }
    RoundStarted = true;
    RoundEnded = false;
}

void SkimmoGameTypeManager::BeginRoundResult() {
    // Has to be looked up before `CurrentRound` is increased. At the first kick-off it asks for
    // round 0, which `BeginMatchOnServer` does not create, so the totals start from 0.
    const RoundResult* previousRound = _currentMatchResults.TryGetRoundResult(CurrentRound);
    RoundResult round{.Round = ++CurrentRound};

    const std::vector<SkimmoNetworkBird*> birds = MatchBirds();
    for (const SkimmoNetworkBird* bird : birds | std::views::reverse) {
        const ObjectId id = bird->NetworkObjectId();
        const BirdRoundResult* previous = previousRound ? previousRound->TryGetBirdResult(id) : nullptr;
        // Only the total is carried over: a bird that ended the last round with 5 points starts
        // this one with a total of 5.
        round.BirdResults[id] = {.NetworkId = id, .TotalScore = previous ? previous->TotalScore : 0};
    }
    // Stored only now, after the last use of `previousRound`, which points into the same
    // collection. In round 1 this replaces the entry made when the match began.
    _currentMatchResults.RoundResults[CurrentRound] = std::move(round);
    PublishMatchResults();
}

// A rule set that times its birds adds the server time at the cup, which leaves the time taken.
void SkimmoGameTypeManager::StartFinishClocks() {
    // If play starts at 100 the field holds -100, and a finish at 130 turns it into 30. `EndRound`
    // raises what is still negative to 0.
    for (auto& [id, result] : _currentMatchResults.GetLatestRoundResult()->BirdResults)
        result.FinishTime = -static_cast<float>(ServerTime());
}

void SkimmoGameTypeManager::AwardScoreToBird(SkimmoNetworkBird& bird, int points) {
    RoundResult* round = _currentMatchResults.TryGetRoundResult(CurrentRound);
    if (BirdRoundResult* result = round ? round->TryGetBirdResult(bird.NetworkObjectId()) : nullptr) {
        result->RoundScore += points;
        result->TotalScore += points;
    }
}

// Subscribed on the server only, after the entry for round 1 exists, so there is a latest round to
// write to.
void SkimmoGameTypeManager::OnGhostCupTriggered(SkimmoNetworkBird& bird) {
    if (BirdRoundResult* result =
            _currentMatchResults.GetLatestRoundResult()->TryGetBirdResult(bird.NetworkObjectId())) {
        result->DidFindGhostHole = true;
        PublishMatchResults();
    }
}

// The finished flag also makes `GoalCupNode` ignore the bird from then on, so one bird does not
// finish twice.
SkimmoNetworkBird* SkimmoGameTypeManager::FinishMatchBird(ObjectId id) {
    const std::vector<SkimmoNetworkBird*> birds = MatchBirds();
    const auto finisher = std::ranges::find(birds, id, &SkimmoNetworkBird::NetworkObjectId);
    if (finisher == birds.end())
        return nullptr;
    (*finisher)->SetStateFlag(GameState::FINISHED);
    (*finisher)->UnsetStateFlag(GameState::ACTIVE);
    return *finisher;
}

// True as well when no match bird is left, because `all_of` holds for an empty list.
bool SkimmoGameTypeManager::HaveAllBirdsFinished() const {
    return std::ranges::all_of(MatchBirds(),
                               [](const SkimmoNetworkBird* bird) { return bird->IsStateFlagSet(GameState::FINISHED); });
}

void SkimmoGameTypeManager::WriteRoundWinners() {
    std::vector<ObjectId>& ids = _currentMatchResults.GetLatestRoundResult()->RoundWinners;
    ids.clear();
    for (const Ref<SkimmoNetworkBird>& winner : RoundWinners) {
        // A winner that no longer exists is skipped, and the ids can then be fewer than
        // `RoundWinners`.
        if (winner)
            ids.push_back(winner->NetworkObjectId());
    }
}

void SkimmoGameTypeManager::EndRound() {
    if (!IsServer() || RoundEnded)
        return;

    RoundResult& round = *_currentMatchResults.GetLatestRoundResult();
    for (auto& [id, result] : round.BirdResults) {
        // A bird that has left keeps its entry and scores, only its flaps are not read.
        if (const SkimmoNetworkBird* bird = TryGetTrackedBirdWithNetworkId(id))
            result.FlapCount = bird->FlapCount();
        else
            Log::Warning("Could not find bird with id '{0}", id);
        // Before publishing, so that the guests never keep a clock that was not stopped.
        result.FinishTime = std::max(result.FinishTime, 0.0f);
    }
    WriteRoundWinners();

    PublishMatchResults();
    RoundStarted = false;
    RoundEnded = true;
    GameTypeManager::EndRound();
}

// A guest gets nothing outside the sandbox, because `DetermineLevelKeyAsync` returns there before
// it sets the course and hole.
std::optional<FinishedHole> SkimmoGameTypeManager::GetFinishedHole() const {
    const RoundResult* round = _currentMatchResults.GetLatestRoundResult();
    const SkimmoNetworkBird* bird = SkimmoNetworkGameManager::Singleton()->FindLocalNetworkBird();
    const BirdRoundResult* result = round && bird ? round->TryGetBirdResult(bird->NetworkObjectId()) : nullptr;
    if (!result || !CurrentCourse || !CurrentHole)
        return std::nullopt;
    return FinishedHole{CurrentCourse->CourseID, *CurrentHole, result->FlapCount, result->DidFindGhostHole};
}

bool SkimmoGameTypeManager::IsGameOver() {
    const RoundResult* round = _currentMatchResults.GetLatestRoundResult();
    if (!round || round->Round <= 0)
        return false;

    // The latest round is enough, since its totals include the earlier rounds. With a goal of 9,
    // totals of 9 and 4 end the match.
    int highestScore = 0;
    for (const auto& [id, result] : round->BirdResults)
        highestScore = std::max(highestScore, result.TotalScore);
    return highestScore >= PointsToWinMatch.Value();
}

} // namespace pw
