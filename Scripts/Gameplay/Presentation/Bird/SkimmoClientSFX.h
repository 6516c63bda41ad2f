#pragma once

#include "Platform/Audio/AudioSource.h"
#include "Platform/Physics/Sensor2D.h"
#include "Scripts/Gameplay/Simulation/Bird/BirdStates.h"

namespace pw {

class ILevelNode;
class LevelNode;
class SkimmoClientBird;
class SkimmoNetworkBird;

/// A drawn bird's own sounds, on its object or below it. Bumps and zone entries are heard from every bird; flaps,
/// glides and the hum inside a zone only from the local player's. It also tells level nodes that the bird touched them.
class SkimmoClientSFX : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::AudioSource* oneShotSource MEMBER _oneShotSfxAudioSource REQUIRED)
    Q_PROPERTY(pw::AudioSource* areaSource MEMBER _areaSfxAudioSource REQUIRED)
    Q_PROPERTY(pw::AudioSource* flightSource MEMBER _flightAudioSource REQUIRED)
    Q_PROPERTY(QString stickClip MEMBER _stickSfxClip)
    Q_PROPERTY(QString bonkClip MEMBER _bonkSfxClip)
    Q_PROPERTY(QString sandClip MEMBER _sandSfxClip)
    Q_PROPERTY(float bonkVolumeMultiplier MEMBER _bonkVolumeMultiplier)
    Q_PROPERTY(QString enteredGravityFieldClip MEMBER _enteredGravityFieldSfxClip)
    Q_PROPERTY(QString enteredShieldClip MEMBER _enteredShieldSfxClip)
    Q_PROPERTY(QString inGravityFieldClip MEMBER _inGravityFieldSfxClip)
    Q_PROPERTY(QString inShieldClip MEMBER _inShieldSfxClip)
    Q_PROPERTY(QString flapClip MEMBER _flapSfxClip)
    Q_PROPERTY(QString glideClip MEMBER _glideSfxClip)

public:
    /// Moves its sensor to a point of the simulation.
    void SenseAt(Vec2 position) { _sensor.MoveTo(position); }
    void DoBirdStuck(bool didStick);
    /// Fades out the hum of a zone.
    void StopAreaSfx();

protected:
    void OnStarted() override;

private:
    /// A little more than the bird's, which may have bounced off again by the end of a tick.
    static constexpr float SensorRadius = 0.9f;

    void OnFlightStateChanged(FlightState oldState, FlightState newState);
    void OnBirdStateChangedEvent(GameState flagChanged, GameState newState);
    void OnZoneEnter(Collider2D& other, const ContactPoint2D& contact);
    void OnZoneExit(Collider2D& other);
    void HandleBonkSfx(const ILevelNode& node);
    void HandleEnterAreaSfx(const LevelNode& node);
    void HandleExitAreaSfx(const LevelNode& node);

    Ref<AudioSource> _oneShotSfxAudioSource;
    Ref<AudioSource> _areaSfxAudioSource;
    Ref<AudioSource> _flightAudioSource;
    AudioClip _stickSfxClip;
    AudioClip _bonkSfxClip;
    AudioClip _sandSfxClip;
    float _bonkVolumeMultiplier = 0.75f;
    AudioClip _enteredGravityFieldSfxClip;
    AudioClip _enteredShieldSfxClip;
    AudioClip _inGravityFieldSfxClip;
    AudioClip _inShieldSfxClip;
    AudioClip _flapSfxClip;
    AudioClip _glideSfxClip;

    Ref<SkimmoClientBird> _clientBird;
    Ref<SkimmoNetworkBird> _networkBird;
    Sensor2D _sensor{SensorRadius};
    std::optional<double> _lastBirdStuckTime;
};

} // namespace pw
