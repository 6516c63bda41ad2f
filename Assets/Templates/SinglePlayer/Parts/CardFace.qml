import Pellowick

// A picture above a plate with a name, inside a Card. What is put in it goes below the name.
RectItem {
    default property alias below: footer.content
    property alias titleSize: title.fontSize
    property real titleTop: 10
    readonly property alias picture: picture
    readonly property alias vignette: vignette
    readonly property alias plate: plate
    readonly property alias title: title
    property alias overPicture: overPicture.content

    id: face
    margins: [20, 20, 20, 32]

    content: [
        Mask {
            margins: 2
            radius: 26

            ColumnLayout { stretch: true }

            RectItem {
                LayoutElement { preferredSize: "1,1"; flexible: 1 }

                Image { id: picture; mode: Image.Cover }
                Box { id: vignette; active: false; color: "#701d2650"; raycastTarget: false }
                RectItem { id: overPicture }
            }
            Box { size: "1,5"; color: Theme.ink; raycastTarget: false }
            Box {
                id: plate
                color: "#12314c"
                raycastTarget: false

                ColumnLayout { stretch: true; padding: [16, face.titleTop, 16, 14] }

                Image {
                    sprite: "Art/UI/Dots.svg"
                    mode: Image.Tiled
                    pixelsPerUnitMultiplier: 2
                    color: "#14ffffff"

                    LayoutElement { ignoreLayout: true }
                }
                Label { id: title; objectName: "Title"; size: "1,72"; fontSize: 48 }
                RectItem { id: footer; ColumnLayout { stretch: true } }
            }
        },
        Box { hollow: true; radius: 28; outline: 5; raycastTarget: false }
    ]
}
