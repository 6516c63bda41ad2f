import Pellowick

// For development: `./play --scene WidgetGallery` shows what screens are made of.
Scene {
    WorldObject {
        objectName: "Gallery"

        FSM_Machine {
            persistantMachine: true
            startingState: controls
        }

        WorldObject { GalleryState { id: controls; sceneName: "GalleryControls"; nextState: pictures } }
        WorldObject { GalleryState { id: pictures; sceneName: "GalleryPictures"; nextState: dialogs } }
        WorldObject { GalleryState { id: dialogs; sceneName: "GalleryDialogs"; nextState: controls } }
    }
}
