import Pellowick
import "../Widgets"

ButtonFace {
    size: "440,136"

    CustomButton {}
    LayoutElement { minSize: "200,136" }
}
