#pragma once

#include "Platform/Audio/AudioSource.h"
#include "Scripts/Gameplay/Presentation/Nodes/NodeLooks.h"

namespace pw {

class LaserNode;

/// Shows the `LaserNode` that it is given: the beam while it is on, and while it is off a faint line where it was.
class LaserRenderer : public NodeLook {
    Q_OBJECT
    Q_PROPERTY(pw::SpriteRenderer* beam MEMBER _beam REQUIRED)
    Q_PROPERTY(pw::SpriteRenderer* guide MEMBER _guide REQUIRED)
    Q_PROPERTY(pw::SpriteRenderer* lamp MEMBER _lamp REQUIRED)
    Q_PROPERTY(pw::ParticleSystem* dustParticleSystem MEMBER _dustParticleSystem REQUIRED)
    Q_PROPERTY(pw::ParticleSystem* startParticleSystem MEMBER _startParticleSystem REQUIRED)
    Q_PROPERTY(pw::ParticleSystem* endParticleSystem MEMBER _endParticleSystem REQUIRED)
    Q_PROPERTY(pw::AudioSource* hum MEMBER _hum REQUIRED)
    Q_PROPERTY(QString fireSound MEMBER _fireSound)

public:
    void Setup(LaserNode& laser);

    float BeamLength() const { return _beamLength; }
    void SetBeamLength(float length);

protected:
    void OnFrameUpdate() override;

private:
    Ref<LaserNode> _laser;
    Ref<SpriteRenderer> _beam;
    Ref<SpriteRenderer> _guide;
    Ref<SpriteRenderer> _lamp;
    Ref<ParticleSystem> _dustParticleSystem;
    Ref<ParticleSystem> _startParticleSystem;
    Ref<ParticleSystem> _endParticleSystem;
    Ref<AudioSource> _hum;
    AudioClip _fireSound;
    float _beamLength = 0;
    bool _wasOn = false;
};

} // namespace pw
