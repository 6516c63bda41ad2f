import Pellowick
import "../../Widgets"

// For developers, and so not translated.
RectItem {
    component Line: RectItem { RowLayout { spacing: 16 } }

    objectName: "ConnectPanels"

    Canvas { sortingOrder: 90 }

    Panel {
        size: "1000,0"

        ColumnLayout { padding: [40, 90, 40, 56]; spacing: 20; stretch: true }

        Ribbon { text: "Connect"; LayoutElement { ignoreLayout: true } }
        Well {
            objectName: "Lan"

            ColumnLayout { padding: 20; spacing: 16; stretch: true }
            LANConnectPanel {
                id: lan
                startHidden: false
                ipInputField: address.field; ipPlaceholder: address.placeholder
                portInputField: port.field; portPlaceholder: port.placeholder
            }

            Line {
                TextBox { id: address; objectName: "Address"; size: "520,104" }
                TextBox { id: port; objectName: "Port"; size: "250,104" }
            }
            Line {
                Action { objectName: "Server"; text: "LAN server"; onClicked: lan.OnServerPressed() }
                Action { objectName: "Host"; text: "LAN host"; onClicked: lan.OnHostPressed() }
                Action { objectName: "Join"; text: "LAN join"; onClicked: lan.OnJoinPressed() }
            }
        }
        Well {
            objectName: "Relay"

            RowLayout { padding: 20; spacing: 16 }
            RelayConnectPanel { id: relay; startHidden: false; joinCodeInputField: code.field }

            TextBox { id: code; objectName: "Code"; size: "300,104"; contentType: InputField.Code; placeholder.text: "ABC123" }
            Action { objectName: "Host"; text: "Relay host"; onClicked: relay.OnHostPressed() }
            Action { objectName: "Join"; text: "Relay join"; onClicked: relay.OnJoinPressed() }
        }
        Line {
            MatchConnectPanel { id: matchmaking; startHidden: false; defaultMatchConfig: MatchPlayConfigData {} }

            Action { objectName: "FindMatch"; size: "360,104"; text: "Find match"; onClicked: matchmaking.OnFindMatchPressed() }
        }
    }
}
