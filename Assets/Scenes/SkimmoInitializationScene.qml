import Pellowick
import "../Templates/App"

Scene {
    AppFlow {}
}
