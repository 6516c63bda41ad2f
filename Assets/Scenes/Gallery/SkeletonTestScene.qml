import Pellowick
import "../../Templates/Eggs"
import "../../Templates/Widgets"

// For development: `./play --scene SkeletonTestScene` plays an egg's opening at each tap.
Scene {
    Image {
        sprite: "Art/Egg/Sky.svg"
        mode: Image.Cover

        Canvas {}

        Egg { id: egg; position: "0,110" }
        ButtonFace {
            objectName: "Go"
            anchor: Anchor.Bottom
            position: "0,50"
            color: Theme.green
            localized: "COUNTDOWN_GO"

            CustomButton {}
            SkeletonUITest { skeletonUIGraphic: egg.view }
        }
    }
}
