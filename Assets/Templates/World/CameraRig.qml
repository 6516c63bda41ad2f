import Pellowick

// A simpler camera than GameView's: it previews the hole, and then follows the target that it is given.
WorldObject {
    readonly property CameraStateData motion: CameraStateData {
        id: motion
        maxSpeed: 60
        smoothingTime: 0.4
        focusPoint: Qt.vector3d(0, 4, 0)
        headPoint: Qt.vector3d(0, 4, -10)
    }

    MainCamera_Machine { startingState: preview; cameraAnchor: anchor; cameraHead: head; cameraFocus: focus }

    WorldObject {
        objectName: "Anchor"
        RigTransform { id: anchor }
        WorldObject { objectName: "Focus"; RigTransform { id: focus } }
        WorldObject {
            objectName: "Head"
            RigTransform { id: head }
            Camera {}
        }
    }

    WorldObject { objectName: "Preview"; PreviewHole_State { id: preview; stateData: motion; followPlayerState: track } }
    WorldObject { objectName: "Track"; TrackTarget_State { id: track; stateData: motion } }
    WorldObject { objectName: "Pan"; FreePan_State { stateData: motion } }
}
