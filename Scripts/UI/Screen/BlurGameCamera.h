#pragma once

#include "Scripts/Framework/Singletons/SingletonComponent.h"

namespace pw {

/// Blurs the world behind menus. Each call takes over from the last, at the radius that one had reached.
class BlurGameCamera : public SingletonComponent<BlurGameCamera> {
    Q_OBJECT
    Q_PROPERTY(float blurStrength MEMBER BlurStrength)

public:
    /// The radius of a full blur.
    float BlurStrength = 1;

    /// None in a scene without one.
    static Ref<BlurGameCamera> Instance() { return TryGetSingleton(); }

    /// `duration` is the seconds that the radius takes to change by 1; 0 is at once.
    Task<> Blur(float duration) { return BlurTween(1, duration); }
    Task<> Unblur(float duration) { return BlurTween(0, duration); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Task<> BlurTween(float endValue, float duration);

    bool _isInCharge = false;
};

} // namespace pw
