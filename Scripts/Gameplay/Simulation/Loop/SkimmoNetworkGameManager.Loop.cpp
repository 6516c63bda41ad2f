/*
 * Advances the simulation tick by tick, and rewinds and replays it when a peer's past proves
 * wrong. Requests are only queued when they arrive; Tick carries them out in a fixed order: first
 * the correction of the past, then any look-ahead, and last the present tick. All three run
 * through ProcessTick, which appends a record to the history, so that history must stay sorted by
 * tick. EvaluateServerTickRecord compares the server's records with it, queues a reset on a
 * lasting mismatch and prunes what has been verified.
 */
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"

#include "Platform/Physics/Physics2D.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"

namespace pw {

namespace {

constexpr int EvaluationInterval = 30;

bool ShouldSendTickForEvaluation(int tick) {
    return tick % EvaluationInterval == 0;
}

} // namespace

void SkimmoNetworkGameManager::Tick(int tickNumber) {
    // Set even without a level, so the present is right as soon as one is loaded.
    _presentTick = tickNumber;
    _currentlySimulatingTick = tickNumber;
    if (!LevelIsLoaded())
        return;

    std::optional<SkimmoGameTickRecord> reached = CatchUp();
    if (!_ticksToPredict.empty()) {
        // CatchUp has raised the event already if it replayed anything, so listeners get one start
        // for the whole catch-up and look-ahead.
        if (!reached)
            SimulationStartingEvent.Raise(tickNumber);
        // One run to the farthest tick passes all the nearer ones on its way.
        reached = SimulateToTick(std::ranges::max(_ticksToPredict));
        // Drops the targets that the run did not reach, such as ticks already past.
        _ticksToPredict.clear();
    }
    if (reached)
        SimulationCompleteEvent.Raise(*reached);

    SkimmoPreProcessRealTimeTickEvent.Raise(tickNumber);
    ProcessTick(tickNumber);
}

std::optional<SkimmoGameTickRecord> SkimmoNetworkGameManager::CatchUp() {
    // Both requests are taken off the queue, but a server record wins: it is the corrected state,
    // while the requested tick would replay from this peer's own.
    const int requestedTick = std::exchange(_tickToResim, NoTick);
    if (auto serverRecord = std::exchange(_tickRecordToReset, std::nullopt)) {
        SimulationStartingEvent.Raise(serverRecord->tick);
        return ResimulateFromTickRecord(std::move(*serverRecord));
    }
    if (requestedTick < _presentTick) {
        SimulationStartingEvent.Raise(requestedTick);
        return ResimulateFromTick(requestedTick);
    }
    return std::nullopt;
}

void SkimmoNetworkGameManager::ProcessTick(int tickNumber) {
    _currentlySimulatingTick = tickNumber;
    if (!LevelIsLoaded())
        return;

    // The flag is false for a tick that is simulated and true when RestoreWorld puts the level
    // back to an earlier one.
    SkimmoWorldTickEvent.Raise(tickNumber, false);
    SkimmoGameTickEvent.Raise(tickNumber);
    Physics2D::Step(PhysicsDeltaTime());
    SkimmoPostPhysicsEvent.Raise(tickNumber);
    // Comes last, so that the record holds the state after the physics step.
    CreateAndProcessTickRecord(tickNumber);
}

SkimmoGameTickRecord SkimmoNetworkGameManager::CreateTickRecord(int tick) const {
    SkimmoGameTickRecord record{.tick = tick};
    record.skimmoBirdTickRecords.reserve(TrackedSkimmoBirds.Count());
    for (const auto& reference : TrackedSkimmoBirds) {
        const SkimmoNetworkBird* bird = reference.TryGet(Network());
        // A bird that cannot be resolved still gets an empty entry, which keeps the entries in
        // step with the tracked birds.
        record.skimmoBirdTickRecords.push_back(bird ? bird->CreateTickRecord(tick) : SkimmoBirdTickRecord());
    }
    return record;
}

void SkimmoNetworkGameManager::CreateAndProcessTickRecord(int tick) {
    // The server sends the present at every 30th tick, and not while it replays or looks ahead.
    if (IsServer() && IsSimulatingPresent() && ShouldSendTickForEvaluation(tick))
        EvaluateServerTickRecordRpc(CreateTickRecord(tick));
    // A server keeps no history unless the debugging flag asks for it, so lookups by tick find
    // nothing there.
    if (!IsServer() || ShouldForceKeepTickRecordsForDebugging)
        _tickRecords.push_back(CreateTickRecord(tick));
    // A look-ahead must not push out the record that it returns to.
    if (ShouldForceKeepTickRecordsForDebugging && !_predictionInProgress && _tickRecords.size() > DebugTickRecordLimit)
        _tickRecords.pop_front();
}

// The pointer leads into the history and must not be used after that record is removed.
const SkimmoGameTickRecord* SkimmoNetworkGameManager::GetTickRecord(int tick) const {
    // Tick 0 is the mark of an empty record.
    const auto found = FindInHistory(tick);
    return tick == 0 || found == _tickRecords.end() ? nullptr : &*found;
}

// The history is in order, but has a gap wherever a level was being loaded.
std::deque<SkimmoGameTickRecord>::const_iterator SkimmoNetworkGameManager::FindInHistory(int tick) const {
    // In a history of 5, 6, 9, a search for 7 lands on 9, whose tick differs, so the answer is
    // none.
    const auto found = std::ranges::lower_bound(_tickRecords, tick, {}, &SkimmoGameTickRecord::tick);
    return found != _tickRecords.end() && found->tick == tick ? found : _tickRecords.end();
}

const SkimmoBirdTickRecord* SkimmoNetworkGameManager::GetBirdTickRecordForBirdId(ObjectId birdNetworkId,
                                                                                 int tick) const {
    const SkimmoGameTickRecord* record = GetTickRecord(tick);
    return record ? record->GetBirdTickRecordForBirdId(birdNetworkId) : nullptr;
}

bool SkimmoNetworkGameManager::ResetToTick(int tick) {
    const SkimmoGameTickRecord* record = GetTickRecord(tick);
    if (record)
        ResetToTickRecord(*record);
    return record != nullptr;
}

// Takes a copy on purpose: the record often comes from the history, and RewriteHistory erases it
// there.
void SkimmoNetworkGameManager::ResetToTickRecord(SkimmoGameTickRecord record) {
    RestoreWorld(record);
    RewriteHistory(std::move(record));
}

// Leaves the history untouched, which lets SimulateToTick return to the present without cutting
// it.
void SkimmoNetworkGameManager::RestoreWorld(const SkimmoGameTickRecord& record) {
    TickResetEvent.Raise(record);
    _currentlySimulatingTick = record.tick;
    // The level first: a stuck bird's place is a point on it.
    SkimmoWorldTickEvent.Raise(record.tick, true);

    const std::vector<SkimmoNetworkBird*> birds = Birds();
    for (const SkimmoBirdTickRecord& birdRecord : record.skimmoBirdTickRecords) {
        const auto bird = std::ranges::find(birds, birdRecord.NetworkId, &SkimmoNetworkBird::NetworkObjectId);
        if (bird != birds.end())
            (*bird)->ResetToTickRecord(birdRecord);
        else
            Log::Error("Not tracking SkimmoNetworkBird with networkId:{0}", birdRecord.NetworkId);
    }
    // The birds have been moved outside a physics step, so the physics world is brought in line
    // before the next one.
    Physics2D::Resync();
}

void SkimmoNetworkGameManager::RewriteHistory(SkimmoGameTickRecord record) {
    if (const auto replaced = FindInHistory(record.tick); replaced != _tickRecords.end()) {
        // Everything after the replaced record followed from the old state. With a history of 10
        // to 15 and a record for 12, this leaves 10, 11 and the new 12, and the replay starts at
        // 13.
        _tickRecords.erase(replaced, _tickRecords.cend());
        _tickRecords.push_back(std::move(record));
    } else if (HasEvaluatedTick(record.tick)) {
        Log::Error("Trying to reset to a tick record that is further back than our stored history - reset tick: {0}, "
                   "oldest local tick: {1}",
                   record.tick, _tickRecords.front().tick);
        // The record becomes the whole history, and the replay starts right after it.
        _tickRecords = {std::move(record)};
    } else {
        Log::Error("Trying to reset to a tick record that is ahead of or missing from our tick history - something bad "
                   "has probably happened");
    }

    // Without gaps, ticks 10 to 15 make six records, and 15 - 10 + 1 is six.
    if (!_tickRecords.empty() && std::ssize(_tickRecords) != _tickRecords.back().tick - _tickRecords.front().tick + 1)
        Log::Warning("Hole or dupe in TickRecords.");
}

SkimmoGameTickRecord SkimmoNetworkGameManager::ResimulateFromTick(int tick) {
    if (const SkimmoGameTickRecord* record = GetTickRecord(tick))
        return ResimulateFromTickRecord(*record);

    Log::Warning("Unable to resimulate from tick record {0} - no local tick record for tick was found. TickRecords "
                 "({1}):[{2}]",
                 tick, _tickRecords.size(), DescribeHistory());
    if (!HasEvaluatedTick(tick)) {
        Log::Warning("Requested resim tick appears to be in the future! Skipping resim...");
        // The empty record still reaches Tick as a result, so SimulationCompleteEvent follows even
        // here.
        return {};
    }
    Log::Warning("Resimulating from oldest available tick ({0}", _tickRecords.front().tick);
    return ResimulateFromTickRecord(_tickRecords.front());
}

SkimmoGameTickRecord SkimmoNetworkGameManager::ResimulateFromTickRecord(SkimmoGameTickRecord record) {
    _isResimulating = true;
    // Clears the flag on every way out, exceptions included.
    const Finally done([this] { _isResimulating = false; });
    ResetToTickRecord(std::move(record));
    TickToPresent();

    // Tick simulates the present itself afterwards, so a replay ends one tick short of it. With a
    // present of 100 and a record of 90, it runs 91 to 99.
    if (const SkimmoGameTickRecord* reached = GetTickRecord(_presentTick - 1))
        return *reached;
    Log::Error("Failed to get current tick record for tick {0}, which we just resimulated to!", _presentTick - 1);
    return {};
}

void SkimmoNetworkGameManager::TickToPresent() {
    if (_tickRecords.empty())
        return;
    for (int tick = _tickRecords.back().tick + 1; tick < _presentTick; ++tick)
        ProcessTick(tick);
}

// Runs the world ahead to `target`, keeps the record it reaches, then puts the world, the bodies
// and the history back as they were.
SkimmoGameTickRecord SkimmoNetworkGameManager::SimulateToTick(int target) {
    if (target < _presentTick) {
        Log::Warning("Attempting to simulate to tick {0} which has already passed.", target);
        return {};
    }
    if (_tickRecords.empty()) {
        Log::Warning("No tick records were found - cannot simulate to tick {0}", target);
        return {};
    }

    // Not the stored record: that lacks what has happened between ticks, such as the kick-off or a reported death.
    const SkimmoGameTickRecord present = CreateTickRecord(_presentTick - 1);
    std::vector<std::pair<Ref<SkimmoNetworkBird>, BirdBodyState>> bodies;
    for (SkimmoNetworkBird* bird : Birds())
        bodies.emplace_back(bird, bird->BodyState());
    // Records added by the look-ahead lie beyond this length and are cut off at the end.
    const std::size_t historyLength = _tickRecords.size();
    _predictionInProgress = true;
    const Finally done([this] { _predictionInProgress = false; });

    try {
        for (int tick = _presentTick; tick <= target; ++tick) {
            ProcessTick(tick);
            // Erasing removes duplicates at once, so a tick asked for twice raises one event. With
            // a present of 100 and targets 103 and 105, events follow ticks 103 and 105.
            if (std::erase(_ticksToPredict, tick) > 0)
                PredictionCompleteEvent.Raise(_tickRecords.back());
        }
    } catch (const std::exception& error) {
        // The exception stops here so that the restoring below still happens.
        Log::Error("Exception thrown during client-side prediction. State will be reset to prior to prediction "
                   "starting, but predictive operations may be compromised.");
        Log::Exception(error);
    }

    SkimmoGameTickRecord result;
    if (const SkimmoGameTickRecord* reached = GetTickRecord(target))
        result = *reached;
    else
        Log::Error("Failed to get tick record for tick {0} that we just simulated to!", target);

    RestoreWorld(present);
    // Comes after RestoreWorld, so that the saved body state has the last word. A bird may have
    // gone during the look-ahead.
    for (const auto& [bird, state] : bodies) {
        if (bird)
            bird->RestoreBodyState(state);
    }
    _tickRecords.resize(historyLength);
    return result;
}

void SkimmoNetworkGameManager::QueueResimulation(int tick) {
    // The earliest request wins, as a replay from there covers the later ones too. This relies on
    // NoTick being higher than any real tick.
    _tickToResim = std::min(_tickToResim, tick);
}

void SkimmoNetworkGameManager::QueuePredictiveSimulation(int tick) {
    _ticksToPredict.push_back(tick);
}

void SkimmoNetworkGameManager::QueueTickReset(SkimmoGameTickRecord record) {
    // The newest server record wins: with 60 queued, 30 is ignored and 90 takes its place.
    if (!_tickRecordToReset || record.tick >= _tickRecordToReset->tick)
        _tickRecordToReset = std::move(record);
}

void SkimmoNetworkGameManager::CancelRequestedSimulations() {
    _tickRecordToReset.reset();
    _tickToResim = NoTick;
    _ticksToPredict.clear();
}

void SkimmoNetworkGameManager::EvaluateServerTickRecord(SkimmoGameTickRecord serverTickRecord) {
    if (!LevelIsLoaded())
        return;

    const int tick = serverTickRecord.tick;
    const SkimmoGameTickRecord* local = GetTickRecord(tick);
    if (!local) {
        const bool isEmpty = _tickRecords.empty();
        Log::Warning(
            "Failed to find matching TickRecord for Tick:{0}. TickRecords Range = [{1},{2}], CurrentTick = {3}, "
            "IsResimulating = {4}, PredictionInProgress = {5}",
            tick, isEmpty ? -1 : _tickRecords.front().tick, isEmpty ? -1 : _tickRecords.back().tick, _presentTick,
            _isResimulating, _predictionInProgress);
        Log::Warning("Records list ({0}):{1}", _tickRecords.size(), DescribeHistory());
        return;
    }

    for (SkimmoBirdTickRecord& bird : serverTickRecord.skimmoBirdTickRecords) {
        // This record may become the one that the world is reset to, and it then carries the
        // peer's own Memory. It is filled in before the comparison, so Memory cannot differ for
        // birds in both records.
        if (const SkimmoBirdTickRecord* own = local->GetBirdTickRecordForBirdId(bird.NetworkId))
            bird.Memory = own->Memory;
    }
    const SkimmoNetworkBird* localBird = FindLocalNetworkBird();
    const auto localPlayer = localBird ? std::optional(localBird->OwnerClientId()) : std::nullopt;
    const TickRecordComparisonResult comparison = local->IsEqualToRecord(serverTickRecord, localPlayer);
    ActOnComparison(comparison, std::move(serverTickRecord));
    // While a mismatch is being waited out, the history is kept whole.
    if (!_forceResimTick)
        PruneHistory(tick);
}

void SkimmoNetworkGameManager::ActOnComparison(TickRecordComparisonResult comparison,
                                               SkimmoGameTickRecord serverTickRecord) {
    using enum TickRecordComparisonResult;
    if (comparison == RECORD_MISMATCH_SKIP_RESIM) {
        if (!_forceResimTick) {
            const int maxResimDelayTicks = _tickRate / 2;
            // At 30 ticks a second, a mismatch at tick 60 sets the limit to 75. If the record for
            // 90 still calls for skipping, the reset is queued after all.
            _forceResimTick = serverTickRecord.tick + maxResimDelayTicks;
            Log::Warning("Record mismatch detected but we are skipping resim.");
            return;
        }
        if (serverTickRecord.tick < *_forceResimTick)
            return;
        Log::Warning("Record mismatch detected but we've been waiting too long for it to resolve itself! Queuing "
                     "resim...");
    }

    // A match ends the wait as well, so a later mismatch gets the full delay again.
    _forceResimTick.reset();
    if (comparison != RECORDS_MATCH)
        QueueTickReset(std::move(serverTickRecord));
}

void SkimmoNetworkGameManager::PruneHistory(int verifiedTick) {
    // A reset that is still to come needs the record that it replaces.
    const int oldestNeeded = _tickRecordToReset ? std::min(verifiedTick, _tickRecordToReset->tick) : verifiedTick;
    // Keeps a minimum number of records even when they are verified. With that minimum at 6, a
    // history of 50 to 70 verified at 60 loses 50 to 59.
    while (std::ssize(_tickRecords) > MaximumRendererBufferTicks() + 1 && _tickRecords.front().tick < oldestNeeded)
        _tickRecords.pop_front();
}

std::string SkimmoNetworkGameManager::DescribeHistory() const {
    std::string ticks;
    for (const SkimmoGameTickRecord& record : _tickRecords)
        ticks.append(ticks.empty() ? "" : ",").append(std::to_string(record.tick));
    return ticks;
}

void SkimmoNetworkGameManager::DebugPrintTickRecords() const {
    Log::Info("*******************START TICK RECORD DUMP*******************");
    for (const SkimmoGameTickRecord& record : _tickRecords) {
        const auto& birds = record.skimmoBirdTickRecords;
        // Prints the first bird of each record, and a blank position for a record without birds.
        Log::Info("TickRecords contains tick {0} - client 0 position: {1}", record.tick,
                  birds.empty() ? "" : birds.front().Position.ToString());
    }
    Log::Info("*******************END TICK RECORD DUMP*******************");
}

} // namespace pw
