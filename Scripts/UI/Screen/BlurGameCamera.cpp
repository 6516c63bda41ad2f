#include "Scripts/UI/Screen/BlurGameCamera.h"

#include "Platform/Render/WorldView.h"
#include "Platform/Tween/Tweens.h"

namespace pw {

PW_QML_TYPE(BlurGameCamera)

void BlurGameCamera::OnCreated() {
    SingletonComponent::OnCreated();
    _isInCharge = IsAlive();
}

// The world view outlives the scene, and the next one may have nobody to clear it.
void BlurGameCamera::OnDestroyed() {
    if (_isInCharge)
        WorldView::SetBlurRadius(0);
}

Task<> BlurGameCamera::BlurTween(float endValue, float duration) {
    Tweens::Kill(this);
    const float start = WorldView::BlurRadius();
    const float end = BlurStrength * endValue;
    return Tweens::Value(this, start, end, std::abs(end - start) * duration, &WorldView::SetBlurRadius).AsTask();
}

} // namespace pw

#include "moc_BlurGameCamera.cpp"
