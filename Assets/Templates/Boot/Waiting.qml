import Pellowick
import "../Widgets"

// What lies under the splash, and shows if the backend is slow to answer.
Box {
    color: Theme.night

    Canvas { sortingOrder: 0 }

    Spinner {}
}
