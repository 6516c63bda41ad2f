import QtQuick
import Pellowick

// Icons that spring from the middle of the screen and fly to `destination`.
RenderItem {
    id: burst

    property RectItem destination: burst
    property alias icon: icons.texture
    property alias sparkleColour: sparkles.color
    property alias tick: counterSound.clip
    readonly property alias gains: gains

    size: "10,10"

    AudioSource { id: particleSound; clip: "Ui/Whoosh" }
    AudioSource { id: counterSound; clip: "Ui/Tick" }
    RewardGainsAnimation {
        id: gains
        particleDestination: burst.destination
        iconParticleSystem: icons; sparkleParticleSystem: sparkles; particleAttractor: attractor
        particleSound: particleSound; counterSound: counterSound
    }
    ParticleSystem {
        id: sparkles
        texture: "Art/World/Particles/Spark.svg"
        playOnEnable: false
        looping: false
        burst: 12
        rate: 20
        speed: Qt.point(250, 700)
        drag: 4
        lifetime: Qt.point(0.35, 0.6)
        size: Qt.point(44, 90)
        sizeOverLifetime: [0.3, 1, 0.6, 0]
    }
    ParticleSystem {
        id: icons
        playOnEnable: false
        looping: false
        speed: Qt.point(350, 900)
        drag: 5
        lifetime: Qt.point(0.8, 0.8)
        size: Qt.point(120, 140)
        rotation: Qt.point(-25, 25)
        spin: Qt.point(-60, 60)
        sizeOverLifetime: [0.2, 1.1, 1, 1, 0.9, 0.7]
    }

    RectItem { size: "1,1"; ParticleAttractor { id: attractor; particleSystem: icons; delayRate: 0.4 } }
}
