/*
 * Turns an Ease into a callable curve by picking the matching Qt easing type and wrapping a
 * QEasingCurve.
 */
#include "Platform/Tween/Ease.h"

#include <QEasingCurve>

namespace pw {
namespace {

QEasingCurve::Type TypeOf(Ease ease) {
    switch (ease) {
    case Ease::Linear: return QEasingCurve::Linear;
    case Ease::InSine: return QEasingCurve::InSine;
    case Ease::OutSine: return QEasingCurve::OutSine;
    case Ease::InOutSine: return QEasingCurve::InOutSine;
    case Ease::InQuad: return QEasingCurve::InQuad;
    case Ease::OutQuad: return QEasingCurve::OutQuad;
    case Ease::InOutQuad: return QEasingCurve::InOutQuad;
    case Ease::InCubic: return QEasingCurve::InCubic;
    case Ease::OutCubic: return QEasingCurve::OutCubic;
    case Ease::InOutCubic: return QEasingCurve::InOutCubic;
    case Ease::InExpo: return QEasingCurve::InExpo;
    case Ease::OutExpo: return QEasingCurve::OutExpo;
    case Ease::InBack: return QEasingCurve::InBack;
    case Ease::OutBack: return QEasingCurve::OutBack;
    case Ease::InOutBack: return QEasingCurve::InOutBack;
    case Ease::OutElastic: return QEasingCurve::OutElastic;
    case Ease::OutBounce: return QEasingCurve::OutBounce;
    }
    // Reached only by a number cast to Ease that names none of its values.
    return QEasingCurve::Linear;
}

} // namespace

EaseCurve CurveOf(Ease ease, float overshoot) {
    QEasingCurve curve(TypeOf(ease));
    // Qt's own default overshoot is the same 1.70158, so skipping the call leaves the curve
    // unchanged.
    if (overshoot != DefaultOvershoot)
        curve.setOvershoot(overshoot);
    // The curve is captured by value, so the function can outlive this call. Qt clamps the input
    // to 0 to 1, but back and elastic results may still leave that range.
    return [curve](float time) { return static_cast<float>(curve.valueForProgress(time)); };
}

} // namespace pw
