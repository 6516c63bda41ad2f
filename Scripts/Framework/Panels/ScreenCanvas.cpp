/*
 * Looks up the ScreenUI child once, at creation, and keeps the reference.
 */
#include "Scripts/Framework/Panels/ScreenCanvas.h"

namespace pw {

PW_QML_TYPE(ScreenCanvas)

void ScreenCanvas::OnCreated() {
    SingletonComponent::OnCreated();
    _screenUI = Object().FindChild("ScreenUI");
}

} // namespace pw

#include "moc_ScreenCanvas.cpp"
