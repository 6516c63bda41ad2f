/*
 * Measures how far birds shift when the simulation is replayed: a snapshot taken as the replay
 * starts is compared with the record handed over when it completes. Shifts go into one list for
 * the bird given at construction and another for the rest, and a replay counts only if that bird
 * still exists and is active at its end. ToString sums up both lists beside the counts of ticks
 * and inputs.
 */
#include "Tests/Multiplayer/CorrectionTally.h"

#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"

namespace pw {

namespace {

/// Less is under a pixel.
constexpr float NoticeableDistance = 0.05f;

// The list is taken by value because it gets sorted. With an even count the median is the upper of
// the middle two: 0.1, 0.2, 0.4 and 0.8 give index 4 / 2 = 2, so 0.40.
std::string Describe(std::vector<float> distances) {
    if (distances.empty())
        return "never";
    std::ranges::sort(distances);
    return fmt::format("{0} times (median {1:.2f}, most {2:.2f})", distances.size(), distances[distances.size() / 2],
                       distances.back());
}

} // namespace

CorrectionTally::CorrectionTally(SkimmoNetworkBird& ownBird) : _ownBird(&ownBird) {
    SkimmoNetworkGameManager& game = *SkimmoNetworkGameManager::Singleton();
    game.SimulationStartingEvent.Subscribe(this,
                                           [this, &game] { _before = game.CreateTickRecord(game.PresentTick()); });
    game.SimulationCompleteEvent.Subscribe(this, &CorrectionTally::OnReplayed);
    game.SkimmoPreProcessRealTimeTickEvent.Subscribe(
        this, [this] { _ticksInPlay += _ownBird && _ownBird->IsStateFlagSet(GameState::ACTIVE); });
    ownBird.LocalPlayerInputReceivedEvent.Subscribe(this, [this] { ++_inputs; });
    ownBird.RemotePlayerInputCorrectedEvent.Subscribe(this, [this] { ++_lateInputs; });
}

void CorrectionTally::OnReplayed(const SkimmoGameTickRecord& after) {
    if (!_ownBird || !_ownBird->IsStateFlagSet(GameState::ACTIVE))
        return;
    for (const SkimmoBirdTickRecord& bird : after.skimmoBirdTickRecords) {
        // A bird that the snapshot lacks has nothing to be compared with and counts as unmoved.
        const SkimmoBirdTickRecord* before = _before.GetBirdTickRecordForBirdId(bird.NetworkId);
        const float distance = before ? (bird.Position.WorldPosition - before->Position.WorldPosition).Length() : 0;
        if (distance >= NoticeableDistance)
            (bird.NetworkId == _ownBird->NetworkObjectId() ? _own : _others).push_back(distance);
    }
}

std::string CorrectionTally::ToString() const {
    return fmt::format("In {0} ticks of play, {1} of {2} inputs were late; own bird corrected {3}, others {4}.",
                       _ticksInPlay, _lateInputs, _inputs, Describe(_own), Describe(_others));
}

} // namespace pw
