/*
 * Drives nodes whose state is looked up from a tick. A node waits frame by frame until the game is
 * spawned, builds its table and then subscribes to world ticks, unless the table is empty. A round
 * restart records the present tick and makes the nodes in the scene jump to their state for it.
 */
#include "Scripts/Gameplay/Simulation/Nodes/NetworkTickedStatefulNode.h"

#include "Platform/Net/NetworkManager.h"
#include "Platform/Physics/RigidBody2D.h"
#include "Platform/Scene/Scenes.h"
#include "Scripts/DataManagement/Match/SkimmoMatchDetails.h"
#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Infrastructure/Extensions/TarvoHelpers.h"

namespace pw {
namespace {

bool IsNetworkTickSystemAvailable() {
    const SkimmoNetworkGameManager* game = SkimmoNetworkGameManager::Singleton();
    return game && game->IsSpawned();
}

// The initialiser is there for its call; the `true` only gives the constant a value.
[[maybe_unused]] const bool s_isInitialized = (NetworkTickedStatefulNode::Initialize(), true);

} // namespace

void NetworkTickedStatefulNode::Initialize() {
    static std::optional<Mortal> listener;
    listener.emplace();
    GameTypeManager::RestartRoundEvent.Subscribe(&*listener, [] { ResetAllToInitialState(); });
    Scenes::ActiveSceneChanged.Subscribe(&*listener, [] { LastResetTick = 0; });
}

void NetworkTickedStatefulNode::ResetAllToInitialState() {
    Log::Info("Resetting all NetworkTickedStatefulNodes in scene...");
    // Set before the nodes are reset, because the lookup reads it: in single player the present
    // tick then falls on entry 0.
    if (const SkimmoNetworkGameManager* game = SkimmoNetworkGameManager::Singleton())
        LastResetTick = game->PresentTick();
    for (NetworkTickedStatefulNode* node : Scenes::FindAll<NetworkTickedStatefulNode>())
        node->ResetToInitialState();
}

void NetworkTickedStatefulNode::ResetToInitialState() {
    // `WaitForTicks` sets `_game` before it builds the table, so this check also keeps out a node
    // that is still waiting.
    if (StateCount() > 0)
        OnTick(_game->PresentTick(), true);
}

// With a last reset at 500, tick 530 counts as 30 in single player and as 530 in other modes. Tick
// 480 gives -20, which a table of 50 entries wraps to 30.
int NetworkTickedStatefulNode::TicksIntoCycles(int tick) {
    const bool isRebased =
        LastResetTick != 0 && SkimmoNetworkGameManager::MatchDetails().GameMode == SkimmoGameModeType::SinglePlayer;
    return isRebased ? tick - LastResetTick : tick;
}

int NetworkTickedStatefulNode::GetLoopTickAtTick(int tick) const {
    const int length = StateCount();
    if (length == 0)
        return 0;
    // A tick before the start counts back from the end of the cycle.
    return TarvoHelpers::Modulo(TicksIntoCycles(tick), length);
}

void NetworkTickedStatefulNode::OnCreated() {
    _levelNode = &Require<LevelNode>();
    if (_levelNode->PhysicsObject)
        _physicsRigidbody = _levelNode->PhysicsObject->GetComponent<RigidBody2D>();
    WaitForTicks();
}

Routine NetworkTickedStatefulNode::WaitForTicks() {
    while (!IsNetworkTickSystemAvailable())
        co_await NextFrame();
    _game = SkimmoNetworkGameManager::Singleton();
    BuildStatesTable(_game->TickRate());
    if (StateCount() > 0)
        _game->SkimmoWorldTickEvent.Subscribe(this, &NetworkTickedStatefulNode::OnTick);
}

void NetworkTickedStatefulNode::OnFrameUpdate() {
    if (_game && _game->IsSpawned() && StateCount() > 0)
        UpdateSprite(_game->PresentTick(), _game->Network()->LocalTime().TickPhase());
}

} // namespace pw
