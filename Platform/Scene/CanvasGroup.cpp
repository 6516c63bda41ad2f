/*
 * Clamps the alpha and hands it to the object, waiting for `OnCreated` if it is set earlier.
 */
#include "Platform/Scene/CanvasGroup.h"

namespace pw {

PW_QML_TYPE(CanvasGroup)

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = Clamp01(alpha);
    if (_isAttached)
        Object().ApplyGroupAlpha(_alpha);
}

void CanvasGroup::OnCreated() {
    _isAttached = true;
    Object().ApplyGroupAlpha(_alpha);
}

} // namespace pw

#include "moc_CanvasGroup.cpp"
