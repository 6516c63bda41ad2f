/*
 * Polls Escape each frame on an object that outlives scenes, and raises a static event, so
 * subscribers need no reference to the listener.
 */
#include "Scripts/UI/Menus/BackButtonListener.h"

#include "Platform/Scene/WorldObject.h"
#include "Platform/Ui/Input.h"

namespace pw {

void BackButtonListener::Initialize() {
    WorldObject& object = WorldObject::Create("Back Button Listener");
    object.AddComponent<BackButtonListener>();
    object.KeepAcrossScenes();
}

void BackButtonListener::OnFrameUpdate() {
    if (Input::WasPressed(Qt::Key_Escape))
        PressedEvent.Raise();
}

} // namespace pw
