import QtQuick
import Pellowick
import "../Birds"
import "../SinglePlayer/Parts"
import "../Widgets"

Page {
    id: page

    property CustomButton openButton

    component Friend: BirdPortrait {
        property string kind
        property int firstTint

        size: "300,300"
        skin.bodySkin: kind
        skin.wingSkin: "wing-" + kind
        skin.tints: [0, 1, 2, 3].map(offset => firstTint + offset)
    }

    // A scene, a line about it, and below them whatever is put in the card.
    component Choice: Card {
        id: card

        property string world
        property alias localized: hint.localized
        property alias cast: cast.content

        size: Qt.point(Math.min(640, page.area.width / 2 - 54), 690)

        Mask {
            anchor: Anchor.TopEdge
            margins: [24, 24, 24, 0]
            size: "0,330"
            radius: 26

            Image { sprite: "Art/World/" + card.world + "/Sky.svg"; mode: Image.Cover }
            Image { position: "0,-60"; size: "900,330"; sprite: "Art/World/" + card.world + "/Middle.svg"; mode: Image.Cover }
        }
        Box { anchor: Anchor.TopEdge; margins: [22, 22, 22, 0]; size: "0,334"; hollow: true; radius: 28; outline: 5; raycastTarget: false }
        RectItem { id: cast; anchor: Anchor.Top; position: "0,-24"; size: "480,330" }
        DarkLabel { id: hint; margins: [36, 372, 36, 200]; fontSize: 40; wrap: true }
    }

    objectName: "MultiplayerMenu"
    localized: "MULTIPLAYER_TITLE"
    body: RectItem {
        RowLayout { spacing: 40; padding: [30, 0, 0, 20] }

        Choice {
            world: "Meadow"
            localized: "MULTIPLAYER_HOST_HINT"
            cast: [
                Friend { kind: "robin"; firstTint: 4; position: "-150,-60"; size: "240,240"; frozen: true },
                Friend { kind: "puffin"; firstTint: 20; position: "150,-60"; size: "240,240"; scale: "-1,1"; frozen: true },
                Friend {
                    kind: "canary-a"
                    position: "0,-10"

                    Image { position: "14,108"; size: "84,84"; rotation: -8; sprite: "Art/UI/Icons/Crown.svg" }
                }
            ]

            ButtonFace {
                objectName: "HostButton"
                anchor: Anchor.BottomEdge
                margins: [40, 0, 40, 48]
                size: "0,140"
                color: Theme.green
                localized: "MULTIPLAYER_HOST"
                sound: "Ui/Start"
                shines: true

                CustomButton { id: host; requiresOnline: true }
                Spinner { id: busy; active: false; anchor: Anchor.Left; position: "24,4"; size: "80,80" }
            }
        }
        Choice {
            world: "Dunes"
            localized: "MULTIPLAYER_JOIN_HINT"
            cast: [
                Friend { kind: "bluetit"; firstTint: 8; position: "0,-62" },
                Box {
                    position: "0,88"
                    size: "360,96"
                    rotation: 3
                    radius: 30
                    outline: Theme.outline
                    shadow: 8
                    raycastTarget: false

                    DarkLabel { text: "• • • • • •"; fontSize: 72 }
                }
            ]

            ButtonFace {
                objectName: "JoinButton"
                anchor: Anchor.BottomEdge
                margins: [40, 0, 40, 48]
                size: "0,140"
                localized: "MULTIPLAYER_JOIN"

                CustomButton { id: join; requiresOnline: true }
            }
        }
    }

    HomeMultiplayerMenu {
        multiplayerModeButton: page.openButton
        hostButton: host
        joinButton: join
        joinDialog: "Multiplayer/JoinDialog"
        busyIndicator: busy
    }
}
