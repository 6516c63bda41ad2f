#pragma once

#include "Platform/Render/Cameras/VirtualCamera.h"

namespace pw {

/// Makes the `Camera` on its object show the virtual camera of the highest priority, blending when that changes.
class CameraBrain : public Component {
    Q_OBJECT

public:
    /// Raised once the camera stands where this frame will be drawn from.
    static inline Event<> CameraUpdated;

    /// Moves every virtual camera on by a frame, and then the real one. Its owner calls this once the targets have
    /// moved.
    void ManualUpdate();

    /// The camera that is shown or being blended to, as of the last update.
    VirtualCamera* ActiveVirtualCamera() const { return _shots.empty() ? nullptr : _shots.back().Source.Get(); }
    bool IsBlending() const { return _shots.size() > 1; }
    /// Jumps to the end of the blend.
    void ClearBlend();
    /// The next update shows its camera at once.
    void Cut() { _shots.clear(); }

protected:
    void OnCreated() override;

private:
    struct Shot {
        Ref<VirtualCamera> Source;
        float Elapsed = 0;
    };

    struct Impulse {
        Vec2 Kick;
        float Duration = 0;
        float Elapsed = 0;
    };

    void ChooseCamera();
    void AdvanceBlends(float deltaTime);
    Vec2 AdvanceImpulses(float deltaTime);

    /// Each fades in over all before it, so a blend that is interrupted carries on underneath without a jolt.
    std::vector<Shot> _shots;
    std::vector<Impulse> _impulses;
};

} // namespace pw
