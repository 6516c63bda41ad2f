/*
 * Compares the screen's state with the last one seen in each frame, and raises one event when any
 * of the three values differs.
 */
#include "Scripts/UI/Screen/ScreenChangeListener.h"

#include "Platform/Scene/WorldObject.h"

namespace pw {

void ScreenChangeListener::Initialize() {
    WorldObject& object = WorldObject::Create("Screen Change Listener");
    object.AddComponent<ScreenChangeListener>();
    object.KeepAcrossScenes();
}

void ScreenChangeListener::OnFrameUpdate() {
    const std::tuple now(Screen::SafeArea(), Screen::PixelSize(), Screen::Orientation());
    // A tuple of references, so assigning to it below writes the three fields.
    auto last = std::tie(_lastSafeArea, _lastScreenSize, _lastOrientation);
    if (now == last)
        return;
    last = now;
    ScreenChangedEvent.Raise();
}

} // namespace pw
