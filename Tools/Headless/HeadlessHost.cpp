/*
 * Hosts a game on one hole and moves it on tick by tick, with inputs and positions supplied by the
 * caller. The constructor's order matters: StartHost sets _game, whose anchor the hole is built
 * on, and the birds are added once the level is loaded. After that Hold queues inputs and Step
 * runs the ticks, while Launch, Save and Restore work on tick records of the whole world.
 */
#include "Tools/Headless/HeadlessHost.h"

#include "Platform/Scene/Engine.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleBuilder.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkPlayer.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

namespace {

constexpr float Frame = 1.0f / 60;
/// The server gives a new player a bird after one second.
constexpr int MostFramesUntilBird = 120;
constexpr int WarpTicks = 2;

} // namespace

HeadlessHost::HeadlessHost(std::shared_ptr<const HoleDefinition> hole, HeadlessOptions options)
    : _root(&Instantiate("HeadlessHost")), _heldButtons(options.Birds, FlapInput::State::NONE_DOWN) {
    StartHost(options);
    SceneObject& level = BuildHole(std::move(hole), &_game->LevelAnchor());
    _game->LevelLoaded(level, level.Name());
    AddBirds(options.Birds);
}

HeadlessHost::~HeadlessHost() {
    if (!_root)
        return;
    _network->Shutdown();
    // Steps of no length run the engine after the shutdown and again after the destruction,
    // without game time passing.
    Engine::Step(0);
    _root->Destroy();
    Engine::Step(0);
}

// The match details, the transport and the history settings are all in place before the host
// starts.
void HeadlessHost::StartHost(const HeadlessOptions& options) {
    SkimmoMatchDetails details;
    details.GameMode = options.GameMode;
    details.GameType = options.GameType;
    details.MaxPlayers = static_cast<int>(SkimmoNetworkGameManager::PlayerColourCount);
    _root->Require<SkimmoClientSessionManager>().SetMatchDetails(details);

    _network = &_root->Require<NetworkManager>();
    _network->ConnectionData = R"({"id":"host"})";
    _network->SetTransport(options.GuestTransport);

    _game = SkimmoNetworkGameManager::Singleton();
    _game->setProperty("avatarTemplate", QString(options.Avatar));
    _game->ShouldForceKeepTickRecordsForDebugging = options.HistoryLength > 0;
    _game->DebugTickRecordLimit = options.HistoryLength;
    if (!_network->StartHost())
        throw InvalidOperationException("The headless host could not start.");
}

void HeadlessHost::AddBirds(std::size_t count) {
    // At 60 frames a second this allows two seconds, twice the server's wait, and stops early once
    // the bird is there.
    for (int frame = 0; frame < MostFramesUntilBird && !_game->FindLocalNetworkBird(); ++frame)
        Engine::Step(Frame);
    _birds.emplace_back(_game->FindLocalNetworkBird());
    while (_birds.size() < count) {
        _birds.emplace_back(&_game->SpawnBird(ServerClientId));
        _game->TrackSkimmoBird(*_birds.back());
    }

    for (int frame = 0; frame <= WarpTicks; ++frame)
        Engine::Step(Frame);
    for (const auto& bird : _birds)
        bird->SetStateFlag(GameState::ACTIVE);
    Engine::Step(2 * Frame);
}

void HeadlessHost::Hold(FlapInput::State buttons, std::size_t bird) {
    const FlapInput::State previous = std::exchange(_heldButtons.at(bird), buttons);
    // Only a change is queued, and for the next tick: at tick 40 it is entered for 41. Holding the
    // same buttons again adds nothing.
    if (previous != buttons)
        Bird(bird).InputQueue().Add({Tick() + 1, _nextInputId++, previous, buttons});
}

void HeadlessHost::Launch(Vec2 position, Vec2 velocity, std::size_t bird) {
    // The changed record replaces the whole world, so the other birds go back in as they were just
    // recorded.
    SkimmoGameTickRecord world = Record();
    SkimmoBirdTickRecord& record = world.skimmoBirdTickRecords.at(bird);
    record.Position = SkimmoBirdPosition::Free(position, record.FacingDirection, velocity);
    record.GameStateFlags = GameState::ACTIVE;
    record.RepositionQueue.clear();
    if (_game->TickRecords().empty())
        _game->RestoreWorld(world);
    else
        _game->ResetToTickRecord(world);
}

void HeadlessHost::Step(int ticks) {
    for (int tick = 0; tick < ticks; ++tick)
        _game->Tick(Tick() + 1);
}

HeadlessHost::Snapshot HeadlessHost::Save() const {
    Snapshot snapshot{Record(), _heldButtons, {}};
    for (const auto& bird : _birds)
        snapshot.LastKilledTicks.push_back(bird->LastKilledTick());
    return snapshot;
}

void HeadlessHost::Restore(const Snapshot& snapshot) {
    _game->RestoreWorld(snapshot.Record);
    _heldButtons = snapshot.HeldButtons;
    for (std::size_t index = 0; index < _birds.size(); ++index) {
        // Inputs still queued belong to the moment being left, and could otherwise be played after
        // the jump.
        _birds[index]->InputQueue().Clear();
        _birds[index]->RestoreLastKilledTick(snapshot.LastKilledTicks.at(index));
    }
}

} // namespace pw
