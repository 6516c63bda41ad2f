/*
 * Scores a race on the server, awarding points the moment a bird reaches the cup. Each arrival is
 * marked, timed and scored, and then either ends the round or shortens the time left for the
 * others. PointsRemainingThisHole ties the steps together: the full amount marks the first
 * arrival, and none left ends the round.
 */
#include "Scripts/Gameplay/Simulation/Match/RaceManager.h"

#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Nodes/GoalCupNode.h"

namespace pw {

PW_QML_TYPE(RaceManager)

void RaceManager::OnSpawnedOnNetwork() {
    SkimmoGameTypeManager::OnSpawnedOnNetwork();
    if (!IsServer())
        return;
    // Set before publishing, so that the first results sent out already name the game type.
    _currentMatchResults.GameType = SkimmoGameType::Race;
    PublishMatchResults();
    GoalCupNode::CupTriggeredEvent.Subscribe(this, &RaceManager::OnCupTriggered);
}

void RaceManager::OnDespawnedFromNetwork() {
    SkimmoGameTypeManager::OnDespawnedFromNetwork();
    GoalCupNode::CupTriggeredEvent.Unsubscribe(this);
}

void RaceManager::OnKickOffPlay() {
    SkimmoGameTypeManager::OnKickOffPlay();
    if (IsServer())
        PointsRemainingThisHole = MaxPointsPerHole;
}

void RaceManager::ServerFixedUpdate(float) {
    if (HasRoundTimedOut())
        EndRound();
}

void RaceManager::OnCupTriggered(ObjectId networkId, bool) {
    if (RoundEnded)
        return;

    SkimmoNetworkBird* finisher = FinishMatchBird(networkId);
    if (finisher)
        ScoreArrival(*finisher);
    Log::Info("Bird:{0} entered cup, isTracked:{1}", networkId, finisher ? "True" : "False");

    // Checked after scoring, so that the arrival that takes the last point also ends the round. A
    // bird outside the match never starts the overtime.
    if (HaveAllBirdsFinished() || PointsRemainingThisHole <= 0)
        EndRound();
    else if (finisher)
        StartOvertime();
}

void RaceManager::ScoreArrival(SkimmoNetworkBird& bird) {
    // A round result must exist before the first arrival, as the pointer is used unchecked.
    RoundResult& round = *_currentMatchResults.GetLatestRoundResult();
    if (BirdRoundResult* result = round.TryGetBirdResult(bird.NetworkObjectId()))
        result->FinishTime += static_cast<float>(ServerTime());
    if (PointsRemainingThisHole < 1)
        return;

    // Nobody has taken a point yet, so this bird is the winner.
    if (PointsRemainingThisHole == MaxPointsPerHole) {
        RoundWinners.push_back(&bird);
        WriteRoundWinners();
        PublishMatchResults();
    }
    // Awards first and then lowers the count: with 3 left, the bird gets 3 and the next one 2.
    if (CurrentServerState() == ServerStateType::Play)
        AwardScoreToBird(bird, PointsRemainingThisHole--);
}

void RaceManager::StartOvertime() {
    const float overtimeEnd = static_cast<float>(ServerTime()) + MatchDetails().OvertimeDuration;
    // Overtime can only shorten a round. With the end at 100 and an overtime of 10, an arrival at
    // 80 moves the end to 90, while one at 95 leaves it at 100. Later arrivals therefore never
    // extend it.
    if (RoundEndTime.Value() > overtimeEnd)
        RoundEndTime.SetValue(overtimeEnd);
}

void RaceManager::EndRound() {
    if (!IsServer() || RoundEnded)
        return;
    // A hole that beats everyone still moves the match towards its end.
    if (PointsRemainingThisHole == MaxPointsPerHole) {
        // The bonus goes to each bird in full and adds no round winner.
        for (SkimmoNetworkBird* bird : MatchBirds())
            AwardScoreToBird(*bird, PointsRemainingThisHole);
    }
    SkimmoGameTypeManager::EndRound();
}

} // namespace pw

#include "moc_RaceManager.cpp"
