import Pellowick
import "../../Widgets"

Well {
    objectName: "FreePlace"
    radius: 32

    Box { anchor: Anchor.Left; position: "20,0"; size: "92,92"; radius: 999; color: Theme.cream; raycastTarget: false }
    DarkLabel { margins: [130, 0, 24, 0]; align: Anchor.Left; localized: "LOBBY_FREE_PLACE"; fontSize: Theme.smallSize; color: "#8f7546" }
}
