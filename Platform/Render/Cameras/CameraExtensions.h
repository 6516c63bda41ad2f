#pragma once

#include "Platform/Render/Cameras/VirtualCamera.h"

namespace pw {

/// Keeps the whole view inside a box. A view too large for it is centred on it.
class CameraConfiner : public CameraExtension {
    Q_OBJECT

public:
    Stage RunsAt() const override { return Stage::Confine; }
    void Adjust(VirtualCamera& camera, CameraState& state, float deltaTime) override;

    std::optional<Rect> Bounds;
};

/// A smooth, endless shake.
class CameraNoise : public CameraExtension {
    Q_OBJECT
    Q_PROPERTY(float amplitude MEMBER Amplitude)
    Q_PROPERTY(float frequency MEMBER Frequency)

public:
    Stage RunsAt() const override { return Stage::Noise; }
    void Adjust(VirtualCamera& camera, CameraState& state, float deltaTime) override;

    float AmplitudeGain = 0;
    /// World units at a gain of 1.
    float Amplitude = 0.1f;
    float Frequency = 8;

private:
    double _time = 0;
};

/// Gives every camera brain a knock that dies away.
class CameraImpulseSource : public Component {
    Q_OBJECT
    Q_PROPERTY(QPointF kick MEMBER Kick)
    Q_PROPERTY(float duration MEMBER Duration)

public:
    /// How far the view is first thrown, and for how many seconds it swings.
    static inline Event<Vec2, float> ImpulseGenerated;

    void GenerateImpulse(float force = 1) const { ImpulseGenerated.Raise(Kick * force, Duration); }

    Vec2 Kick{0.2f, -0.6f};
    float Duration = 0.35f;
};

} // namespace pw
