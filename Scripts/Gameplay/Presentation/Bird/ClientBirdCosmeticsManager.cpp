/*
 * Dresses a drawn bird and plays its effects by listening to the simulated bird, the drawn bird
 * and the controlling player. SetupBirdCosmetics has to run first: it stores both birds,
 * subscribes, and then calls two handlers by hand to take in values that are already set. New
 * details lead to LoadCosmetics, which swaps the parts and then brings them to the current sorting
 * layer and visibility. Visibility comes from the drawn bird, opacity from the player's spectating
 * flag.
 */
#include "Scripts/Gameplay/Presentation/Bird/ClientBirdCosmeticsManager.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Scene/WorldObject.h"
#include "Scripts/Gameplay/Presentation/Bird/BirdEffect.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoClientBird.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoCupSound.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoSkeletonSkin.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoTrail.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkPlayer.h"

namespace pw {

PW_QML_TYPE(ClientBirdCosmeticsManager)

namespace {

constexpr float PortalEchoSeconds = 0.05f;

template <class Part>
Template TemplateOf(const Part* part, const Template& fallback) {
    // The fallback serves both a bird without this part and a part whose reference has no value.
    return part && part->AssetReference().HasValue() ? part->AssetReference().Source : fallback;
}

// Callers instantiate the replacement as an argument, so if that throws, this never runs and the
// current part stays. The whole object of the old part is destroyed, not just its component.
template <class T>
void Replace(Ref<T>& current, T& replacement) {
    if (current)
        current->Object().Destroy();
    current = &replacement;
}

} // namespace

void ClientBirdCosmeticsManager::SetupBirdCosmetics(SkimmoNetworkBird& networkBird) {
    using Self = ClientBirdCosmeticsManager;
    // Must run before the references below are overwritten, as it unsubscribes through them. It
    // also keeps a repeated setup, such as the one from OnEnabled, from subscribing twice.
    StopListening();
    _networkBird = &networkBird;
    _clientBird = &Require<SkimmoClientBird>();

    networkBird.BirdDetails.OnValueChanged.Subscribe(this, &Self::OnBirdDetailsChanged);
    networkBird.ControllingPlayerReference.OnValueChanged.Subscribe(
        this, [this](const auto&, const auto&) { OnControllingPlayerChanged(); });
    networkBird.BirdEnteredCupEvent.Subscribe(this, &Self::OnBirdEnteredCup);
    networkBird.BirdTraversedPortalEvent.Subscribe(this, &Self::OnBirdTraversedPortalEvent);
    _clientBird->VisualBirdStateChangedEvent.Subscribe(this, &Self::OnBirdStateFlagChanged);
    _clientBird->VisualBirdWasKilledEvent.Subscribe(this, &Self::OnBirdWasKilled);

    // The player comes first, so that _sortingLayer is already right when the details load the
    // parts.
    OnControllingPlayerChanged();
    OnBirdDetailsChanged(networkBird.BirdDetails.Value(), networkBird.BirdDetails.Value());
}

void ClientBirdCosmeticsManager::OnEnabled() {
    // The component can be enabled before its first setup; there is no bird to listen to then.
    if (_networkBird)
        SetupBirdCosmetics(*_networkBird);
}

void ClientBirdCosmeticsManager::StopListening() {
    if (_networkBird) {
        _networkBird->BirdDetails.OnValueChanged.Unsubscribe(this);
        _networkBird->ControllingPlayerReference.OnValueChanged.Unsubscribe(this);
        _networkBird->BirdEnteredCupEvent.Unsubscribe(this);
        _networkBird->BirdTraversedPortalEvent.Unsubscribe(this);
    }
    if (_clientBird) {
        _clientBird->VisualBirdStateChangedEvent.Unsubscribe(this);
        _clientBird->VisualBirdWasKilledEvent.Unsubscribe(this);
    }
    if (_player)
        _player->IsSpectating.OnValueChanged.Unsubscribe(this);
}

// On the host a bird gets its player only after it has spawned.
void ClientBirdCosmeticsManager::OnControllingPlayerChanged() {
    // Has to happen while `_player` still refers to the old player, or its spectating changes
    // would keep arriving here.
    if (_player)
        _player->IsSpectating.OnValueChanged.Unsubscribe(this);
    _player = _networkBird->ControllingPlayer();
    // Without a player the sorting layer stays as it was, and the next change of the reference
    // tries again.
    if (!_player)
        return;

    _player->IsSpectating.OnValueChanged.Subscribe(this, &ClientBirdCosmeticsManager::OnIsSpectatingChanged);
    _sortingLayer = _player->IsLocalPlayer() ? Renderer::Layer::LocalPlayer : Renderer::Layer::RemotePlayer;
    ApplySortingLayer();
    SetAllVisible(_clientBird->IsVisible());
}

void ClientBirdCosmeticsManager::OnIsSpectatingChanged(bool, bool) {
    SetAllVisible(_clientBird->IsVisible());
}

void ClientBirdCosmeticsManager::OnBirdDetailsChanged(const SkimmoBirdDetails& oldDetails,
                                                      const SkimmoBirdDetails& newDetails) {
    Log::Info("BirdDetailsChanged~ old:{0} new:{1}", oldDetails.ToString(), newDetails.ToString());
    // Cosmetics equal to a default Bird load nothing, and the same ones again, as after
    // re-enabling, are not loaded twice.
    if (newDetails.BirdCosmetics == _cachedBirdCosmetics || newDetails.BirdCosmetics == Bird())
        return;
    // Stored before loading, so a part that fails is not tried again until the cosmetics change.
    _cachedBirdCosmetics = newDetails.BirdCosmetics;
    LoadCosmetics();
}

void ClientBirdCosmeticsManager::LoadCosmetics() {
    const Bird& bird = _networkBird->BirdDetails.Value().BirdCosmetics;
    // The skin template comes from this component's property, not from the bird's details; without
    // one the other parts still load.
    if (_tempSkinAssetRef.IsSet())
        LoadSkin();
    // Wrapped separately, so that a failing trail does not keep the cup sound from loading.
    LogExceptions([&] { LoadTrail(bird.GetTrail()); });
    LogExceptions([&] { LoadCupSound(bird.GetCupSound()); });
    // The new parts know neither the player's layer nor the current visibility, so both are
    // applied after the loads and before listeners hear of them.
    ApplySortingLayer();
    SetAllVisible(_clientBird->IsVisible());
    CosmeticsLoadedEvent.Raise();
}

void ClientBirdCosmeticsManager::LoadSkin() {
    // Each skin gets a container of its own. The old skin is removed only after the new one is set
    // up, and on failure the container goes with whatever was built in it.
    SceneObject& container = Object().AddChild(std::make_unique<WorldObject>("SkinContainer"));
    try {
        auto& skin = Instantiate<SkimmoSkeletonSkin>(_tempSkinAssetRef, &container);
        skin.SetupSkin(*_clientBird, _clientBird->VisualFacingDirection(),
                       _networkBird->BirdDetails.Value().BirdCosmetics);
        if (_birdSkin)
            _birdSkin->Seppuku();
        _birdSkin = &skin;
        // The bird may have become invulnerable before this skin existed, in which case no further
        // state change would start the flashing.
        if (_networkBird->IsStateFlagSet(GameState::INVULNERABLE) && _clientBird->IsVisible())
            skin.StartFlashing();
    } catch (const std::exception& failure) {
        container.Destroy();
        Log::Error("The bird skin '{0}' failed to load.", _tempSkinAssetRef.Name());
        Log::Exception(failure);
    }
}

void ClientBirdCosmeticsManager::LoadTrail(const BirdPartTrail* trailPart) {
    Replace(_trail, Instantiate<SkimmoTrail>(TemplateOf(trailPart, _defaultTrailAssetReference), &Object()));
    _trail->Object().SetLocalPosition(_bodyCentre);
    _trail->LinkToBird(*_networkBird);
}

void ClientBirdCosmeticsManager::LoadCupSound(const BirdPartCupSound* cupSound) {
    // Created once and kept, while `_cupSound` is replaced with each load.
    if (!_defaultCupSound)
        _defaultCupSound = &Instantiate<SkimmoCupSound>(_defaultCupSoundAssetRef, &Object());
    Replace(_cupSound, Instantiate<SkimmoCupSound>(TemplateOf(cupSound, _defaultCupSoundAssetRef), &Object()));
}

void ClientBirdCosmeticsManager::ApplySortingLayer() {
    for (Renderer* renderer : Object().GetComponentsInChildren<Renderer>(true))
        renderer->SortingLayer = _sortingLayer;
}

float ClientBirdCosmeticsManager::SpectatorOpacity() const {
    // A bird without a player is drawn as one that is not spectating, at full opacity.
    if (!_player || !_player->IsSpectating.Value())
        return 1;
    return _player->IsLocalPlayer() ? SPECTATOR_OPACITY_LOCAL : SPECTATOR_OPACITY_REMOTE;
}

void ClientBirdCosmeticsManager::SetAllVisible(bool isVisible) {
    SetSkinVisible(isVisible);
    SetTrailVisible(isVisible);
}

void ClientBirdCosmeticsManager::SetSkinVisible(bool isVisible) {
    if (!_birdSkin)
        return;
    _birdSkin->MaxOpacity = SpectatorOpacity();
    _birdSkin->SetVisible(isVisible);
}

void ClientBirdCosmeticsManager::SetTrailVisible(bool isVisible) {
    if (!_trail)
        return;
    if (isVisible) {
        _trail->SetAlpha(SpectatorOpacity());
        _trail->Play();
    } else {
        _trail->Clear();
        _trail->Pause();
    }
}

void ClientBirdCosmeticsManager::OnBirdStateFlagChanged(GameState changedFlag, GameState currentGameState,
                                                        bool wasVisible, bool isVisible) {
    // Flashing writes the opacity, as does its end, so it is settled first and never runs on a hidden bird.
    if (_birdSkin && isVisible && HasAny(currentGameState, GameState::INVULNERABLE))
        _birdSkin->StartFlashing();
    else if (_birdSkin)
        _birdSkin->StopFlashing();

    const bool isAlive = !HasAny(currentGameState, GameState::DEAD);
    // Coming back to life refreshes skin and trail even if the bird's visibility did not change.
    if (wasVisible != isVisible || (changedFlag == GameState::DEAD && isAlive))
        SetAllVisible(isVisible);
    // The exchange runs only once the bird is both visible and alive. If it revives while hidden,
    // the flag therefore stays set and the effect waits for the bird to be shown; it then plays
    // once for that death.
    if (isVisible && isAlive && std::exchange(_isAwaitingRespawn, false))
        BirdEffect::Spawn(_respawnEffect, Object().TransformPoint(_bodyCentre));
}

// There is no default case, so a compiler can warn about a cause that is not listed. The return
// after the switch serves BOUNDARY and any value outside the enum.
const Template& ClientBirdCosmeticsManager::DeathEffect(DeathCause cause) const {
    switch (cause) {
    case DeathCause::ACID: return _acidDeathEffect;
    case DeathCause::WATER: return _waterDeathEffect;
    case DeathCause::LASER: return _laserDeathEffect;
    case DeathCause::KILLSAW: return _killsawDeathEffect;
    case DeathCause::BOUNDARY: break;
    }
    return _boundaryDeathEffect;
}

void ClientBirdCosmeticsManager::OnBirdWasKilled(DeathCause deathCause) {
    _isAwaitingRespawn = true;
    SceneObject* effect = BirdEffect::Spawn(DeathEffect(deathCause), Object().TransformPoint(_bodyCentre));
    // The effect is null when no template is set for this cause, and it may have no AudioSource.
    // Only laser and killsaw deaths of the local player's bird change the blend; other sounds keep
    // their template's.
    auto* sound = effect ? effect->GetComponent<AudioSource>() : nullptr;
    const bool isByMachine = deathCause == DeathCause::LASER || deathCause == DeathCause::KILLSAW;
    if (sound && isByMachine && _networkBird->IsLocalPlayersBird())
        sound->SpatialBlend = 0;
}

void ClientBirdCosmeticsManager::OnBirdEnteredCup(int, bool isSwish) {
    if (_defaultCupSound)
        _defaultCupSound->Play(isSwish);
    if (_cupSound)
        _cupSound->Play(isSwish);
}

// The event's first position is where the bird last landed, which may be out of earshot.
void ClientBirdCosmeticsManager::OnBirdTraversedPortalEvent(const SkimmoBirdPosition&,
                                                            const SkimmoBirdPosition& exitPosition) {
    // Crossings raised while the manager is not simulating the present make no sound.
    if (SkimmoNetworkGameManager::Singleton()->IsSimulatingPresent())
        PlayPortalSounds(_networkBird->BirdRigidBody().Position(), exitPosition.WorldPosition);
}

// Takes the positions by value because it resumes after the delay, when the event's arguments may
// be gone. The same sound plays at the entrance and, 0.05 seconds later, at the exit.
Routine ClientBirdCosmeticsManager::PlayPortalSounds(Vec2 entrance, Vec2 exit) {
    BirdEffect::Spawn(_portalEnterAudio, entrance);
    co_await Delay(PortalEchoSeconds);
    BirdEffect::Spawn(_portalEnterAudio, exit);
}

} // namespace pw

#include "moc_ClientBirdCosmeticsManager.cpp"
