import Pellowick

// All that shows a hole: the camera with its five shots, and the looks that each level gets.
WorldObject {
    component Shot: WorldObject {
        CameraConfiner {}
        SkimmoCameraConfiner2dCorrectionApplier {}
    }

    SkimmoCameraController {
        cameraBrain: brain
        playerCamera: player
        greenCamera: green
        flagCamera: flag
        panCamera: pan
        teeOffCamera: teeOff
    }
    CameraImpulseSource {}
    LevelDresser {}

    WorldObject {
        objectName: "MainCamera"
        Camera {}
        AudioListener {}
        CameraBrain { id: brain }
    }

    Shot {
        objectName: "PlayerCamera"
        VirtualCamera {
            id: player
            blendTime: 0.7
            screenOffset: Qt.point(0, -0.2)
            deadZone: Qt.point(0.02, 0.1)
            softZone: Qt.point(0.7, 0.6)
            damping: Qt.point(0.3, 0.32)
            lookAhead: 1.2
            lookDown: 1.05
            lookDownFrom: 8
        }
        CameraNoise { amplitude: 0.03 }
    }
    Shot {
        objectName: "GreenCamera"
        VirtualCamera {
            id: green
            blendTime: 1.1
            screenOffset: Qt.point(0, -0.2)
            deadZone: Qt.point(0.02, 0.1)
            damping: Qt.point(0.4, 0.4)
            lookAhead: 0.6
        }
    }
    Shot {
        objectName: "FlagCamera"
        VirtualCamera { id: flag; screenOffset: Qt.point(0, -0.28) }
    }
    Shot {
        objectName: "TeeOffCamera"
        VirtualCamera { id: teeOff; blendTime: 1.7; orthographicSize: 36.25; screenOffset: Qt.point(0, -0.2) }
    }
    Shot {
        objectName: "PanCamera"
        VirtualCamera { id: pan; blendTime: 0 }
    }
}
