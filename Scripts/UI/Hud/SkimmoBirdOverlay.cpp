/*
 * Keeps a bird's three nodes above it on the screen and decides which is visible. After setup,
 * each camera update first applies the visibility rules, then moves the overlay and sets the
 * nodes' alpha. The rules let at most one node show at a time.
 */
#include "Scripts/UI/Hud/SkimmoBirdOverlay.h"

#include "Platform/Physics/RigidBody2D.h"
#include "Platform/Render/Cameras/Camera.h"
#include "Platform/Render/Cameras/CameraBrain.h"
#include "Platform/Ui/Canvas.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoClientBird.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Match/FriendlyMatchManager.h"

namespace pw {

PW_QML_TYPE(SkimmoBirdOverlay)

namespace {

// Both lie below the HUD and the dimmer.
constexpr int RemotePlayerOrder = -20;
// The higher order puts the local player's overlay above the others'.
constexpr int LocalPlayerOrder = -10;

} // namespace

std::array<SkimmoBirdNode*, 3> SkimmoBirdOverlay::BirdNodes() const {
    return {_flapCountNode.Get(), _birdIdentifierNode.Get(), _birdColourPinNode.Get()};
}

void SkimmoBirdOverlay::OnCreated() {
    for (SkimmoBirdNode* node : BirdNodes())
        node->Object().SetActive(false);
}

void SkimmoBirdOverlay::OnStarted() {
    _clientBird = Object().GetComponentInParent<SkimmoClientBird>();
    _networkBird = _clientBird->NetworkBird();
    // Without a network bird nothing is subscribed, so the nodes stay as hidden as OnCreated left
    // them.
    if (!_networkBird)
        return;
    for (SkimmoBirdNode* node : BirdNodes())
        node->SetupNode(*_networkBird);
    // The controlling player can change after the start, and with it whether this is the local
    // player's bird.
    _networkBird->ControllingPlayerReference.OnValueChanged.Subscribe(this, [this] { ApplySortingOrder(); });
    ApplySortingOrder();
    CameraBrain::CameraUpdated.Subscribe(this, &SkimmoBirdOverlay::OnCameraUpdated);
}

void SkimmoBirdOverlay::ApplySortingOrder() {
    Require<Canvas>().SetSortingOrder(_networkBird->IsLocalPlayersBird() ? LocalPlayerOrder : RemotePlayerOrder);
}

void SkimmoBirdOverlay::OnCameraUpdated() {
    // Must come before the test for active nodes: it is what activates them, so returning first
    // would leave them hidden for good.
    ApplyNodeRules();
    const Camera* camera = Camera::Main();
    const auto isActive = [](const SkimmoBirdNode* node) { return node->IsActiveAndEnabled(); };
    if (!camera || std::ranges::none_of(BirdNodes(), isActive))
        return;
    Object().SetAnchoredPosition(
        camera->WorldToScreenPoint(_clientBird->Object().Position() + Vec2(0, _heightAboveBird)));
    const float alpha = AlphaNearLocalBird(*camera);
    for (SkimmoBirdNode* node : BirdNodes())
        node->UpdateAlpha(alpha);
}

void SkimmoBirdOverlay::ApplyNodeRules() {
    const SkimmoMatchDetails& details = SkimmoNetworkGameManager::MatchDetails();
    const auto lobby = FriendlyMatchManager::Singleton();
    // Without a FriendlyMatchManager this is false, so the bird counts as in play.
    const bool isInLobby = lobby && lobby->CurrentFriendlyMatchState() != FriendlyMatchStateType::Play;
    const bool isVisible = _networkBird && _clientBird->IsVisible();
    const bool isInPlay = isVisible && !isInLobby;

    _birdIdentifierNode->Object().SetActive(isVisible && isInLobby);
    _birdColourPinNode->Object().SetActive(isInPlay && details.GameType == SkimmoGameType::Race);
    // The game type separates this node from the pin, and the lobby test separates both from the
    // name tag.
    _flapCountNode->Object().SetActive(isInPlay && details.GameType == SkimmoGameType::LowestFlaps &&
                                       details.GameMode == SkimmoGameModeType::FriendlyMatch);
}

/// Others' nodes must not hide the player's own bird: they are gone on top of it, and solid half a screen away.
float SkimmoBirdOverlay::AlphaNearLocalBird(const Camera& camera) const {
    SkimmoNetworkBird* localBird = SkimmoNetworkGameManager::Singleton()->FindLocalNetworkBird();
    // The player's own bird keeps solid nodes, and so does every bird while there is no local one
    // to hide.
    if (!localBird || localBird == _networkBird.Get())
        return 1;
    const float distance = Distance(localBird->BirdRigidBody().Position(), _clientBird->Object().Position());
    // OrthographicSize is half the height of the view. With a size of 10, a distance of 5 gives t
    // = 0.5 and an alpha of 0.5, a distance of 2.5 gives about 0.16, and 10 or more gives 1. The
    // curve is flat at both ends, so the fade starts and stops gently.
    const float t = Clamp01(distance / camera.OrthographicSize);
    return t * t * (3 - 2 * t);
}

} // namespace pw

#include "moc_SkimmoBirdOverlay.cpp"
