import Pellowick
import "../../Widgets"

// For developers, and so not translated.
RectItem {
    objectName: "MatchPanels"

    Canvas { sortingOrder: 120 }
    RelayCodeNode { id: relay; relayJoinCode: code; relayJoinCodeText: code.label }
    ExitGameNode { id: exit }

    RectItem {
        anchor: Anchor.Left
        position: "24,80"
        size: "250,0"

        ColumnLayout { spacing: 12 }

        Action { id: code; objectName: "RelayCode"; text: "-"; onClicked: relay.CopyToClipboard() }
        ButtonFace { objectName: "Setup"; size: "250,104"; text: "Setup"; fontSize: Theme.bodySize; CustomButton { id: open } }
        Action { objectName: "Exit"; text: "Exit"; color: Theme.red; onClicked: exit.OnExitPressed() }
    }
    RectItem {
        objectName: "SetupSheet"

        CanvasGroup {}
        FriendlyMatchSettingsPanel {
            animationType: TarvoUIPanel.None
            settingsButton: open
            closeButton: close
            blackoutBackgroundImage: blackout
        }

        Box { id: blackout; color: Theme.ink }
        Panel {
            size: "1300,920"

            CloseFace { objectName: "Close"; CustomButton { id: close } }
            RectItem {
                anchor: Anchor.Top
                position: "0,-40"
                size: "800,84"

                RowLayout { spacing: 12 }

                Option { id: race; objectName: "Race"; label.text: "Race"; FriendlyMatchGameTypeSelectButton { gameType: 0; gameTypeToggle: race.toggle } }
                Option { id: flaps; label.text: "Lowest flaps"; FriendlyMatchGameTypeSelectButton { gameType: 1; gameTypeToggle: flaps.toggle } }
            }
            RectItem {
                margins: [40, 160, 40, 180]
                raycastTarget: true
                clip: true

                ScrollView { content: courses; vertical: true }
                FriendlyMatchCourseSelectPanel {
                    startHidden: false
                    courseButtonTemplate: "Multiplayer/Development/CourseOption"
                    courseButtonScroller: courses
                }

                RectItem { id: courses; anchor: Anchor.TopEdge; size: "0,0"; GridLayout { columns: 3; cellSize: "380,84"; spacing: 12 } }
            }
            RectItem {
                anchor: Anchor.Bottom
                position: "0,50"
                size: "800,104"

                RowLayout { spacing: 16 }
                FriendlyMatchFooterPanel { startHidden: false; startRoundButton: start }
                MatchPlayPanel { id: matchmaking; startHidden: false; raceConfig: MatchPlayConfigData {} }

                Action { size: "360,104"; text: "Find match"; onClicked: matchmaking.OnFindMatchPressed() }
                Action { id: start; objectName: "StartRound"; size: "360,104"; text: "Start round"; color: Theme.green }
            }
        }
    }
}
