import QtQuick
import Pellowick

// Three, two, one, go. It starts by itself.
RectItem {
    component Sign: RectItem {
        id: sign

        property color color
        property alias text: caption.text
        property alias localized: caption.localized
        readonly property alias panel: panel

        position: "0,190"
        size: "1200,400"

        TarvoUIPanel { id: panel; animationDuration: 0.05 }

        Image { size: "560,560"; sprite: "Art/UI/Burst.svg"; color: sign.color }
        Label { id: caption; fontSize: 300; outline: 0.07; bottomColor: sign.color }
    }

    AudioSource { id: audio }
    SkimmoCountdownPanel {
        threePanel: three.panel
        twoPanel: two.panel
        onePanel: one.panel
        playPanel: go.panel
        audioSource: audio
        beepAudioClip: "Sfx/CountdownBeep"
        goAudioClip: "Sfx/CountdownGo"
    }

    Sign { id: three; objectName: "Three"; text: "3"; color: Theme.red }
    Sign { id: two; objectName: "Two"; text: "2"; color: Theme.orange }
    Sign { id: one; objectName: "One"; text: "1"; color: Theme.yellow }
    Sign { id: go; objectName: "Go"; localized: "COUNTDOWN_GO"; color: Theme.green }
}
