/*
 * Adjusts a virtual camera's state through fields of their own, a correction and a shake. The raw
 * position stays as it was, so neither feeds back into the tracking of the next frame.
 */
#include "Platform/Render/Cameras/CameraExtensions.h"

#include "Platform/Render/Cameras/Camera.h"

namespace pw {

PW_QML_TYPE(CameraConfiner)
PW_QML_TYPE(CameraNoise)
PW_QML_TYPE(CameraImpulseSource)

void CameraConfiner::Adjust(VirtualCamera&, CameraState& state, float) {
    if (!Bounds)
        return;
    // A box 100 wide, an aspect of 1.5 and a size of 20 leave a slack of 20; an offset of 26 is
    // corrected by -6.
    const Vec2 slack = Bounds->Size() / 2 - Vec2(Camera::Aspect(), 1) * state.OrthographicSize;
    const auto excess = [](float offset, float room) {
        // Negative room would give `std::clamp` reversed bounds, which is undefined.
        room = std::max(room, 0.f);
        return offset - std::clamp(offset, -room, room);
    };
    const Vec2 offset = state.RawPosition + state.PositionCorrection - Bounds->Center();
    state.PositionCorrection -= {excess(offset.X, slack.X), excess(offset.Y, slack.Y)};
}

void CameraNoise::Adjust(VirtualCamera&, CameraState& state, float deltaTime) {
    _time += deltaTime;
    // Sines whose periods share no multiple never visibly repeat.
    const auto wobble = [&](double rate) {
        const double phase = _time * Frequency * rate * 2 * Pi;
        return float(0.65 * std::sin(phase) + 0.35 * std::sin(phase * 1.731 + 1));
    };
    state.Shake += Vec2(wobble(1), wobble(0.809)) * (Amplitude * AmplitudeGain);
}

} // namespace pw

#include "moc_CameraExtensions.cpp"
