import Pellowick
import "../../Templates/Gallery"
import "../../Templates/Widgets"

Scene {
    component Tile: Box {
        id: tile

        property alias sprite: picture.sprite
        property alias picture: picture
        property alias text: caption.text

        size: "300,380"
        color: Theme.night
        radius: Theme.radius
        outline: Theme.outline
        lip: 14
        shadow: 14

        Mask {
            margins: [3, 3, 3, 113]
            radius: Theme.radius - 3

            Box { color: Theme.sky }
            Image { sprite: "Art/UI/Dots.svg"; mode: Image.Tiled; color: "#40ffffff"; pixelsPerUnitMultiplier: 1.5 }
            Image { id: picture; margins: 36 }
        }
        Box { margins: [0, 0, 0, 110]; hollow: true; radius: Theme.radius; outline: Theme.outline }
        Label { id: caption; anchor: Anchor.BottomEdge; size: "0,90"; margins: [16, 20] }
    }

    Page {
        objectName: "Pictures"

        Label {
            anchor: Anchor.Top
            margins: 30
            text: "Pellowick"
            fontSize: 150
            outline: 0.09
            color: "#fff59a"
            bottomColor: Theme.orange
        }

        RectItem {
            objectName: "Tiles"
            anchor: Anchor.FillWidth
            position: "0,70"
            size: "0,460"

            ScrollView { content: row; horizontal: true }

            RectItem {
                id: row
                anchor: Anchor.LeftEdge

                RowLayout { padding: [60, 0]; spacing: Theme.gap }

                Tile { text: "Bronze"; sprite: "Art/UI/StarBronze.svg" }
                Tile { text: "Silver"; sprite: "Art/UI/StarSilver.svg" }
                Tile { text: "Gold"; sprite: "Art/UI/StarGold.svg" }
                Tile { text: "Shimmer"; sprite: "Art/UI/StarSuper.svg"; picture.material: Image.Shimmer }
                Tile { text: "Greyscale"; sprite: "Art/UI/StarGold.svg"; picture.material: Image.Greyscale }
                Tile { text: "Filled"; sprite: "Art/UI/Disc.svg"; picture.fillMethod: Image.Clockwise; picture.fillAmount: 0.7 }
                Tile { text: "Sliced"; sprite: "Art/UI/Disc.svg"; picture.mode: Image.Sliced; picture.border: 63 }
            }
        }

        RectItem {
            anchor: Anchor.BottomLeft
            margins: 60

            RowLayout { spacing: 50 }

            RectItem {
                GridLayout { columns: 6; cellSize: "100,100"; spacing: 14 }
                Image { sprite: "Art/UI/Icons/Back.svg" }
                Image { sprite: "Art/UI/Icons/Next.svg" }
                Image { sprite: "Art/UI/Icons/Check.svg" }
                Image { sprite: "Art/UI/Icons/Close.svg" }
                Image { sprite: "Art/UI/Icons/Plus.svg" }
                Image { sprite: "Art/UI/Icons/Minus.svg" }
                Image { sprite: "Art/UI/Icons/Play.svg" }
                Image { sprite: "Art/UI/Icons/Pause.svg" }
                Image { sprite: "Art/UI/Icons/Grid.svg" }
                Image { sprite: "Art/UI/Icons/Home.svg" }
                Image { sprite: "Art/UI/Icons/Lock.svg" }
                StarIcon {}
            }
            Spinner {}
            Pill {
                Image { anchor: Anchor.Left; position: "-24,4"; size: "116,116"; sprite: "Art/UI/StarGold.svg" }
                Label { margins: [90, 0, 24, 2]; text: "1,270"; fontSize: 52 }
            }
        }
    }
}
