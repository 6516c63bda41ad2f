import Pellowick
import "../../Widgets"

StarIcon {
    size: "60,60"

    AudioSource { clip: "Ui/StarPop" }
}
