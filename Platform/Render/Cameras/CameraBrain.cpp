/*
 * Steps the enabled virtual cameras, then folds their states into one position and size for the
 * `Camera` on the same object. The shots form a stack: the first counts in full, and each later
 * one is laid over the result so far by its own progress. Impulses arrive through a static event
 * and only offset the final position.
 */
#include "Platform/Render/Cameras/CameraBrain.h"

#include "Platform/Render/Cameras/Camera.h"
#include "Platform/Render/Cameras/CameraExtensions.h"

namespace pw {

PW_QML_TYPE(CameraBrain)

namespace {

constexpr float SwingsPerImpulse = 2.5f;

} // namespace

void CameraBrain::OnCreated() {
    CameraImpulseSource::ImpulseGenerated.Subscribe(
        this, [this](Vec2 kick, float duration) { _impulses.push_back({kick, duration}); });
}

void CameraBrain::ManualUpdate() {
    const float deltaTime = Time::DeltaTime();
    for (VirtualCamera* camera : VirtualCamera::All())
        camera->UpdateState(deltaTime);
    ChooseCamera();
    if (_shots.empty())
        return;
    AdvanceBlends(deltaTime);

    Vec2 position = _shots.front().Source->State().FinalPosition();
    float size = _shots.front().Source->State().OrthographicSize;
    for (const auto& [source, elapsed] : std::span(_shots).subspan(1)) {
        const float progress = elapsed / source->BlendTime;
        // Eases in and out: a progress of 0.25 weighs about 0.16. `AdvanceBlends` has left only
        // unfinished shots after the first, so `BlendTime` is above 0 here.
        const float weight = progress * progress * (3 - 2 * progress);
        position = Lerp(position, source->State().FinalPosition(), weight);
        size = Lerp(size, source->State().OrthographicSize, weight);
    }
    Object().SetPosition(position + AdvanceImpulses(deltaTime));
    Require<Camera>().OrthographicSize = size;
    CameraUpdated.Raise();
}

void CameraBrain::ClearBlend() {
    if (IsBlending())
        _shots.erase(_shots.begin(), _shots.end() - 1);
}

void CameraBrain::ChooseCamera() {
    // Must come first, as the later steps dereference every `Source`. If the lowest shot goes, the
    // next one counts in full.
    std::erase_if(_shots, [](const Shot& shot) { return !shot.Source || !shot.Source->IsActiveAndEnabled(); });
    VirtualCamera* best = ActiveVirtualCamera();
    for (VirtualCamera* camera : VirtualCamera::All()) {
        // On equal priority the current camera stays; without one, the camera enabled first wins.
        if (!best || camera->Priority > best->Priority)
            best = camera;
    }
    if (best != ActiveVirtualCamera())
        _shots.push_back({best});
}

void CameraBrain::AdvanceBlends(float deltaTime) {
    auto lastComplete = _shots.begin();
    for (auto shot = _shots.begin(); shot != _shots.end(); ++shot) {
        shot->Elapsed += deltaTime;
        if (shot->Elapsed >= shot->Source->BlendTime)
            lastComplete = shot;
    }
    // The last finished shot stays as the new base. If none has finished, the range is empty.
    _shots.erase(_shots.begin(), lastComplete);
}

Vec2 CameraBrain::AdvanceImpulses(float deltaTime) {
    Vec2 offset;
    for (Impulse& impulse : _impulses) {
        impulse.Elapsed += deltaTime;
        const float progress = InverseLerp(0, impulse.Duration, impulse.Elapsed);
        // At a progress of 0.1 the sine peaks and the falloff is 0.81, so the first throw reaches
        // 0.81 of the kick.
        offset += impulse.Kick * (std::sin(progress * SwingsPerImpulse * 2 * Pi) * (1 - progress) * (1 - progress));
    }
    std::erase_if(_impulses, [](const Impulse& impulse) { return impulse.Elapsed >= impulse.Duration; });
    return offset;
}

} // namespace pw

#include "moc_CameraBrain.cpp"
