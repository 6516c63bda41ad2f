import Pellowick
import "../Birds"
import "../Widgets"

Panel {
    radius: Theme.radius
    lip: 14
    shadow: 14
    raycastTarget: false

    DiscoveredPartTile { nameText: name; typeText: kind; emblem: emblem; skin: portrait.skin }

    Box {
        margins: [18, 18, 18, 126]
        color: Theme.blue
        radius: 22
        sheen: 0.3
        raycastTarget: false

        Image { size: "200,200"; sprite: "Art/UI/Rays.svg"; Spin { degreesPerSecond: 20 } }
        Image { id: emblem; size: "156,156" }
        BirdPortrait { id: portrait; position: "-6,-4"; size: "176,176"; silhouette: true; frozen: true }
    }
    DarkLabel { id: name; objectName: "PartName"; anchor: Anchor.Bottom; position: "0,68"; size: "224,54"; fontSize: 40 }
    DarkLabel { id: kind; anchor: Anchor.Bottom; position: "0,28"; size: "224,44"; fontSize: 32; color: Theme.purple }
}
