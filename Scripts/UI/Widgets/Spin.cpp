/*
 * Turns its object on every frame, at a speed that ignores time scaling.
 */
#include "Scripts/UI/Widgets/Spin.h"

namespace pw {

PW_QML_TYPE(Spin)

void Spin::OnFrameUpdate() {
    Object().SetLocalRotation(Repeat(Object().LocalRotation() - _degreesPerSecond * Time::UnscaledDeltaTime(), 360));
}

} // namespace pw

#include "moc_Spin.cpp"
