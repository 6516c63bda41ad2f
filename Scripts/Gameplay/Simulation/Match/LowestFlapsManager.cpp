/*
 * Scores a round by flaps, on the server alone. Arrivals in the cup only mark birds as finished;
 * the points are dealt out in one go when the last bird is in or the time is up. Both ways lead
 * through EndRound, which awards the points before the base class ends the round.
 */
#include "Scripts/Gameplay/Simulation/Match/LowestFlapsManager.h"

#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Nodes/GoalCupNode.h"

namespace pw {

PW_QML_TYPE(LowestFlapsManager)

void LowestFlapsManager::OnSpawnedOnNetwork() {
    SkimmoGameTypeManager::OnSpawnedOnNetwork();
    // The match's birds subscribed before this, so a swish is off the count by the time the round is scored.
    if (IsServer())
        GoalCupNode::CupTriggeredEvent.Subscribe(this, &LowestFlapsManager::OnCupTriggered);
}

void LowestFlapsManager::OnDespawnedFromNetwork() {
    SkimmoGameTypeManager::OnDespawnedFromNetwork();
    GoalCupNode::CupTriggeredEvent.Unsubscribe(this);
}

void LowestFlapsManager::OnKickOffPlay() {
    SkimmoGameTypeManager::OnKickOffPlay();
    if (IsServer())
        PointsRemainingThisHole = MaxPointsPerHole;
}

void LowestFlapsManager::ServerFixedUpdate(float) {
    if (HasRoundTimedOut())
        EndRound();
}

void LowestFlapsManager::OnCupTriggered(ObjectId networkId, bool) {
    // Birds can still drop into the cup after the round is over, and must not end it again.
    if (RoundEnded)
        return;

    // Has to come before the check below, so that the last bird's own arrival ends the round.
    const bool isTracked = FinishMatchBird(networkId) != nullptr;
    if (HaveAllBirdsFinished())
        EndRound();
    Log::Info("Bird:{0} entered cup, isTracked:{1}", networkId, isTracked ? "True" : "False");
}

void LowestFlapsManager::EndRound() {
    // Keeps a timeout and a last arrival from both awarding points.
    if (!IsServer() || RoundEnded)
        return;
    AwardRound();
    SkimmoGameTypeManager::EndRound();
}

void LowestFlapsManager::AwardRound() {
    // A map sorts by its key, so the loop below meets the fewest flaps first, and birds with equal
    // flaps share an entry.
    std::map<int, std::vector<SkimmoNetworkBird*>> finishersByFlaps;
    for (SkimmoNetworkBird* bird : MatchBirds()) {
        if (bird->IsStateFlagSet(GameState::FINISHED))
            finishersByFlaps[bird->FlapCount()].push_back(bird);
    }

    // A hole that beats everyone still moves the match towards its end.
    if (finishersByFlaps.empty()) {
        for (SkimmoNetworkBird* bird : MatchBirds())
            AwardScoreToBird(*bird, PointsRemainingThisHole);
    }

    for (const auto& [flaps, birds] : finishersByFlaps) {
        if (PointsRemainingThisHole <= 0)
            break;
        for (SkimmoNetworkBird* bird : birds) {
            Log::Info("Awarding bird:{0} with flaps:{1} points:{2}", bird->NetworkObjectId(), flaps,
                      PointsRemainingThisHole);
            // The full amount is there only for the first group, so all birds tied for the fewest
            // flaps win the round.
            if (PointsRemainingThisHole == MaxPointsPerHole)
                RoundWinners.push_back(bird);
            AwardScoreToBird(*bird, PointsRemainingThisHole);
        }
        // A tie uses up as many points as it has birds. Starting from 4, flaps of 3, 5, 5 and 7
        // earn 4, 3, 3 and 1.
        PointsRemainingThisHole -= static_cast<int>(birds.size());
    }
}

} // namespace pw

#include "moc_LowestFlapsManager.cpp"
