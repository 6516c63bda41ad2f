/*
 * Plays a bird's sounds from what is seen on screen: its visual flight state, the zones that its
 * sensor enters and leaves, and the terrain it sticks to. Flight, single sounds and areas each
 * have an audio source of their own, and a new sound on a source replaces or waits for the old
 * one. Fades run as tweens on the source, so a running one is killed before the source is given
 * another task. Flight sounds and the loop inside an area are for the local player's bird alone.
 */
#include "Scripts/Gameplay/Presentation/Bird/SkimmoClientSFX.h"

#include "Platform/Audio/AudioExtensions.h"
#include "Platform/Core/Random.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoClientBird.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Nodes/GravityFieldNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/LevelBoundsNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/SandHazardNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/ShieldNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/TerrainInteraction.h"

namespace pw {

PW_QML_TYPE(SkimmoClientSFX)

using AudioExtensions::FadePitch;
using AudioExtensions::FadeVolume;

namespace {

constexpr float GlideVolume = 0.3f;
constexpr float GlideFadeSeconds = 0.3f;
constexpr float GlidePitch = 1.1f;
constexpr float DivePitch = 1.45f;
constexpr float PitchBendSeconds = 0.2f;
constexpr float AreaFadeSeconds = 0.25f;
constexpr float StickCooldownSeconds = 0.5f;

constexpr float SoftestBonkSpeed = 1;
// With SoftestBonkSpeed this spans the range over which the volume rises from SoftestBonkVolume to
// 1.
constexpr float LoudestBonkSpeed = 25;
constexpr float SoftestBonkVolume = 0.3f;

template <class T, class Node>
bool Is(const Node& node) {
    // A cast of a pointer gives null for a node of another kind, where one of a reference would
    // throw.
    return dynamic_cast<const T*>(&node) != nullptr;
}

bool IsArea(const LevelNode& node) {
    return Is<GravityFieldNode>(node) || Is<ShieldNode>(node);
}

float BumpPitch() {
    return Random::Range(0.9f, 1.1f);
}

/// At full volume, whatever the source was doing.
void PlayOnce(AudioSource* source, const AudioClip& clip) {
    // A fade-out left running would quieten the new clip and stop the source at its end.
    Tweens::Kill(source);
    source->Loop = false;
    AudioExtensions::Play(source, clip, 1, Random::Range(0.95f, 1.08f));
}

} // namespace

void SkimmoClientSFX::OnStarted() {
    _clientBird = Object().GetComponentInParent<SkimmoClientBird>();
    _networkBird = _clientBird ? _clientBird->NetworkBird() : nullptr;
    // Without a bird nothing is subscribed, so the handlers below can rely on having one.
    if (!_networkBird)
        return;
    _networkBird->BirdStateFlagChangedEvent.Subscribe(this, &SkimmoClientSFX::OnBirdStateChangedEvent);
    _clientBird->VisualFlightStateChangedEvent.Subscribe(this, &SkimmoClientSFX::OnFlightStateChanged);
    _sensor.Entered.Subscribe(this, &SkimmoClientSFX::OnZoneEnter);
    _sensor.Exited.Subscribe(this, &SkimmoClientSFX::OnZoneExit);
}

void SkimmoClientSFX::OnFlightStateChanged(FlightState oldState, FlightState newState) {
    // Asked each time: a player who comes back is given a bird that is already there.
    if (!_networkBird->IsLocalPlayersBird())
        return;

    AudioSource* source = _flightAudioSource;
    // Shares the source with the glide, so a flap cuts the loop short.
    if (newState == FlightState::FLAPPING)
        return PlayOnce(source, _flapSfxClip);
    if (!SkimmoNetworkBird::IsManeuvering(newState)) {
        // Or the swell of a very short glide would go on beside the fade.
        Tweens::Kill(source);
        // Whatever is on the source fades, the rest of a flap included. It is stopped only at the
        // end, as a looping clip would otherwise run on in silence.
        FadeVolume(source, 0, GlideFadeSeconds).OnComplete([source] { source->Stop(); });
        return;
    }

    // The loop starts silent and swells when a maneuver begins. From one maneuver to another it
    // plays on, and only the pitch bends.
    if (!SkimmoNetworkBird::IsManeuvering(oldState)) {
        Tweens::Kill(source);
        source->Loop = true;
        AudioExtensions::Play(source, _glideSfxClip, 0, GlidePitch);
        FadeVolume(source, GlideVolume, GlideFadeSeconds);
    }
    // Comes after the start above, which sets the pitch outright.
    FadePitch(source, newState == FlightState::DIVING ? DivePitch : GlidePitch, PitchBendSeconds);
}

void SkimmoClientSFX::OnZoneEnter(Collider2D& other, const ContactPoint2D& contact) {
    if (auto* node = other.Object().GetComponentInParent<ILevelNode>()) {
        // The node is told of the touch by the drawn bird, with the speed it had before the bump.
        node->TryInteract(DrawnBirdTouch{contact.Point, _clientBird->CurrentPhysicsVelocity()});
        HandleBonkSfx(*node);
    }
    if (const LevelNode* node = LevelNode::Owning(other))
        HandleEnterAreaSfx(*node);
}

void SkimmoClientSFX::OnZoneExit(Collider2D& other) {
    if (const LevelNode* node = LevelNode::Owning(other))
        HandleExitAreaSfx(*node);
}

void SkimmoClientSFX::HandleBonkSfx(const ILevelNode& node) {
    const bool isSand = Is<SandHazardNode>(node);
    if (!isSand && !Is<TerrainInteraction>(node) && !Is<LevelBoundsKill>(node))
        return;
    // A bump never interrupts a sound that is still playing, so a quick series of them gives one
    // sound.
    if (_networkBird->IsStateFlagSet(GameState::DEAD) || _networkBird->IsStuck() || _oneShotSfxAudioSource->IsPlaying())
        return;
    const float speed = _clientBird->CurrentPhysicsVelocity().Length();
    if (speed <= SoftestBonkSpeed)
        return;

    // Speed 13 is halfway from 1 to 25, which gives 0.3 + 0.5 * 0.7 = 0.65. Terrain and bounds
    // scale that by their multiplier, sand does not.
    const float volume = Lerp(SoftestBonkVolume, 1.f, InverseLerp(SoftestBonkSpeed, LoudestBonkSpeed, speed));
    AudioExtensions::Play(_oneShotSfxAudioSource, isSand ? _sandSfxClip : _bonkSfxClip,
                          isSand ? volume : volume * _bonkVolumeMultiplier, BumpPitch());
}

void SkimmoClientSFX::HandleEnterAreaSfx(const LevelNode& node) {
    if (!IsArea(node) || _networkBird->IsStateFlagSet(GameState::DEAD))
        return;
    const bool isShield = Is<ShieldNode>(node);
    // Unlike a bump, entering an area cuts off whatever is playing.
    _oneShotSfxAudioSource->Stop();
    AudioExtensions::Play(_oneShotSfxAudioSource, isShield ? _enteredShieldSfxClip : _enteredGravityFieldSfxClip, {},
                          BumpPitch());
    // Everybody's entry is heard, but the loop belongs to the listener's own surroundings.
    if (!_networkBird->IsLocalPlayersBird())
        return;

    AudioSource* source = _areaSfxAudioSource;
    // Coming back during the fade-out, the bird would otherwise have its new loop stopped when
    // that fade ends.
    Tweens::Kill(source);
    AudioExtensions::Play(source, isShield ? _inShieldSfxClip : _inGravityFieldSfxClip, 0);
    FadeVolume(source, 1, AreaFadeSeconds);
}

void SkimmoClientSFX::HandleExitAreaSfx(const LevelNode& node) {
    if (IsArea(node))
        StopAreaSfx();
}

void SkimmoClientSFX::StopAreaSfx() {
    AudioSource* source = _areaSfxAudioSource;
    if (!source->IsPlaying())
        return;
    // The swell from entering may still be running and would work against the fade.
    Tweens::Kill(source);
    FadeVolume(source, 0, AreaFadeSeconds).OnComplete([source] { source->Stop(); });
}

// A zone that goes with its level sends no exit; the bird's flags are cleared then.
void SkimmoClientSFX::OnBirdStateChangedEvent(GameState, GameState newState) {
    // No flags at all and a warp both mean that the bird may have left the area without the sensor
    // noticing.
    if (newState == GameState::UNDEFINED || HasAny(newState, GameState::WARPING))
        StopAreaSfx();
}

void SkimmoClientSFX::DoBirdStuck(bool didStick) {
    // Letting go makes no sound. The time is empty until the first stick, so that one is never
    // held back.
    if (!didStick || (_lastBirdStuckTime && Time::Now() - *_lastBirdStuckTime < StickCooldownSeconds))
        return;
    // Noted only when the sound plays, so sticks within the half second do not prolong the
    // silence.
    _lastBirdStuckTime = Time::Now();
    PlayOnce(_oneShotSfxAudioSource, _stickSfxClip);
}

} // namespace pw

#include "moc_SkimmoClientSFX.cpp"
