import Pellowick
import "../Widgets"

// Over the wipe, which stays for a few seconds until the player's bird has arrived. It keeps taps from the hidden buttons.
RectItem {
    objectName: "Connecting"
    raycastTarget: true

    Canvas { sortingOrder: 30010 }
    CanvasGroup { alpha: 0 }
    FriendlyMatchConnectingPanel {}

    Spinner { position: "0,70" }
    Label { position: "0,-80"; size: "1200,110"; localized: "LOBBY_CONNECTING"; fontSize: Theme.headingSize }
}
