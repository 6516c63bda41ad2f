/*
 * Carries button presses from the player into the simulation on each peer. A press is stamped for
 * the next tick, queued locally at once and sent to the server, which checks it, moves or discards
 * it if it is late, and passes it on. Inputs stay queued after use so that replays can apply them
 * again. A peer that learns of a change in its past asks for a replay from the tick before it.
 */
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"

#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"

namespace pw {

namespace {

/// No honest guest leads the server by this much, and such inputs would pile up in every peer's queue.
constexpr float MaximumInputLeadSeconds = 10;
/// How long an input is kept after the oldest tick that could be replayed.
constexpr float ExtraInputBufferSeconds = 1;

} // namespace

void SkimmoNetworkBird::PlayerInputReceived(ControlDirection direction, bool isButtonDown) {
    if (!IsStateFlagSet(GameState::ACTIVE))
        return;

    const FlapInput::State button = FlapInput::Button(direction);
    const FlapInput::State previous = _localInputState;
    _localInputState = isButtonDown ? FlapInput::With(previous, button) : FlapInput::Without(previous, button);
    // The present tick has already had its inputs, so a press during tick 100 is meant for 101.
    // Ids grow with each press, which lets the server spot inputs out of order and name one in a
    // fixup.
    const FlapInput input{_game->PresentTick() + 1, _localInputId++, previous, _localInputState};
    _flapInputQueue.Add(input);
    PlayerInputServerRpc(input);
    LocalPlayerInputReceivedEvent.Raise(input);
}

void SkimmoNetworkBird::ApplyInputs(int tick) {
    // By index and by copy: a listener of the flap may press a button.
    for (std::size_t index = 0; index < _flapInputQueue.Inputs().size(); ++index) {
        if (const FlapInput input = _flapInputQueue.Inputs()[index]; input.tick == tick)
            ProcessFlapInput(input);
    }
    // With tick 200 the oldest unverified and 60 ticks a second, inputs up to tick 140 are
    // removed.
    _flapInputQueue.RemoveUpTo(_game->OldestUnverifiedTick() - ToTicks(ExtraInputBufferSeconds));
}

void SkimmoNetworkBird::OnPlayerInputSent(FlapInput input, RpcSender sender) {
    if (sender.Id != ControllingPlayerId() || input.tick > _game->PresentTick() + ToTicks(MaximumInputLeadSeconds))
        return;

    // Changes the input itself, so the queue and the other peers get the corrected tick.
    if (input.tick <= _game->PresentTick())
        RescheduleLateInput(input);
    // The host queued its own input when it made it.
    if (!IsLocalPlayersBird() && input.tick != FlapInput::INVALID_INPUT_TICK)
        _flapInputQueue.Add(input);
    FlapClientRpc(input);
}

void SkimmoNetworkBird::RescheduleLateInput(FlapInput& input) {
    const int serverTick = _game->PresentTick();
    Log::Info("Server received flap late! NetworkId: {0} Flap tick:{1} ServerTick:{2} ServerTime:{3} input:{4}",
              NetworkObjectId(), input.tick, serverTick, Network()->ServerTime().Time, input.ToString());

    // An input for tick 98 that arrives at 100 is 3 late, as 101 is the first tick it can still
    // join. The max keeps a negative tick from swelling the result or overflowing it.
    const int ticksLate = serverTick - std::max(input.tick, 0) + 1;
    const float limit = static_cast<float>(_game->TickRate()) * LateFlapDiscardThresholdSeconds;
    // An id at or below the last processed one would apply presses in the wrong order.
    if (input.id > _lastProcessedInputId && static_cast<float>(ticksLate) < limit) {
        input.tick = serverTick + 1;
    } else {
        Log::Info("Server discarding late flap due to receiving it excessively late or out of order. Flap arrived {0} "
                  "ticks late.",
                  ticksLate);
        input.tick = FlapInput::INVALID_INPUT_TICK;
    }
    FixupFlapInputClientRpc(input.id, input.tick, ticksLate,
                            NetworkGameManager::PrepareRpcParamsForClient(ControllingPlayerId()));
}

void SkimmoNetworkBird::OnInputFixupSent(int inputId, int scheduledInputTick, int ticksLate) {
    if (IsServer())
        return;

    const FlapInput* queued = _flapInputQueue.Find(inputId);
    if (!queued) {
        Log::Warning(
            "Received input fixup RPC for an input that we don't have in the queue! (????:{0}=>{1}) Local Tick "
            "is {2}. Oldest unverified tick is {3}",
            inputId, scheduledInputTick, _game->PresentTick(), _game->OldestUnverifiedTick());
        Log::Warning("Queue contents: {0}", _flapInputQueue.ToString());
        return;
    }

    // Copied, because the queue is about to change and the pointer may not outlive that.
    const FlapInput asSent = *queued;
    FlapInput fixedUp = asSent;
    fixedUp.tick = scheduledInputTick;
    Log::Warning("Updating flap input queue with change from server: {0}:{1}=>{2}", asSent.tick, inputId,
                 scheduledInputTick);
    Log::Warning("Queue contents: {0}", _flapInputQueue.ToString());

    const bool isDropped = scheduledInputTick < 0;
    if (isDropped) {
        Log::Warning("Server requested input on tick {0} be dropped.", asSent.tick);
        _flapInputQueue.Remove(inputId);
    } else {
        _flapInputQueue.Postpone(inputId, scheduledInputTick);
    }
    Log::Warning("Updated queue contents: {0}", _flapInputQueue.ToString());

    // An input moved from tick 101 to 104 replays from 100, before the earlier of the two. A
    // dropped one has only its old tick to go by, as the new one is negative.
    QueueUpResim((isDropped ? asSent.tick : std::min(asSent.tick, scheduledInputTick)) - 1);
    RemotePlayerInputCorrectedEvent.Raise(fixedUp, asSent, ticksLate);
}

// The local player's inputs were queued when made, so their echo is ignored. Another player's
// input for tick 95 that arrives at 100 causes a replay from 94; one for a coming tick just waits
// in the queue.
void SkimmoNetworkBird::OnRemoteInputSent(const FlapInput& input) {
    if (input.tick < 0 || _game->HasEvaluatedTick(input.tick) || IsLocalPlayersBird())
        return;

    _flapInputQueue.Add(input);
    if (input.tick <= _game->PresentTick())
        QueueUpResim(input.tick - 1);
    RemotePlayerInputReceivedEvent.Raise(input);
}

} // namespace pw
