import Pellowick

// Its bottom edge is the point above the bird.
RectItem {
    component Bubble: Box {
        id: bubble

        anchor: Anchor.Bottom
        position: "0,16"
        radius: 999
        outline: 5
        raycastTarget: false

        CanvasGroup {}

        Image {
            anchor: Anchor.Bottom
            position: "0,-16"
            size: "32,24"
            sprite: "Art/UI/Hud/BubbleTail.svg"
            color: bubble.color

            LayoutElement { ignoreLayout: true }
        }
    }

    objectName: "BirdOverlay"
    anchor: Anchor.BottomLeft
    pivot: "0.5,0"
    size: "10,10"

    Canvas { sortingOrder: -20 }
    SkimmoBirdOverlay { flapCountNode: countNode; birdIdentifierNode: nameNode; birdColourPinNode: pinNode }

    Bubble {
        id: counter
        objectName: "BirdFlaps"
        size: "72,62"

        FlapCountNode { id: countNode; background: counter; flapCountText: count }

        Label { id: count; margins: [8, 2, 8, 4]; fontSize: 40 }
    }
    Bubble {
        id: tag
        objectName: "BirdName"
        size: "0,58"

        SkimmoBirdIdentifierNode { id: nameNode; background: tag; nameText: name }
        RowLayout { padding: [24, 0, 24, 2] }

        Label { id: name; fontSize: Theme.smallSize }
    }
    // The tick that the bird is drawn at, under it, with --debug-smoothing.
    Label {
        objectName: "RendererBufferIndicator"
        active: false
        anchor: Anchor.Bottom
        position: "0,-150"
        size: "160,44"
        fontSize: Theme.smallSize
        raycastTarget: false
    }
    Bubble {
        id: pin
        objectName: "BirdPin"
        size: "48,48"

        SkimmoBirdColourPinNode { id: pinNode; background: pin }

        Box { size: "16,16"; radius: 999; raycastTarget: false }
    }
}
