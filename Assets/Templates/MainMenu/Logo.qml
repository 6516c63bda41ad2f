import Pellowick

// The game's name, letter by letter. Scale it to fit.
RectItem {
    component Letter: Image { anchor: Anchor.Left; pivot: "0.5,0.5"; size: "0,0" }

    property alias ripples: animation.ripples
    readonly property alias animation: animation

    size: "1330,320"

    LogoAnimation { id: animation }

    Letter { sprite: "Art/Logo/P.svg"; position: "100,4"; rotation: 5 }
    Letter { sprite: "Art/Logo/E.svg"; position: "256,-6"; rotation: 3 }
    Letter { sprite: "Art/Logo/L.svg"; position: "388,8"; rotation: 2 }
    Letter { sprite: "Art/Logo/L.svg"; position: "474,14"; rotation: -1 }
    Letter { sprite: "Art/Logo/O.svg"; position: "608,16"; rotation: 4 }
    Letter { sprite: "Art/Logo/W.svg"; position: "806,14"; rotation: -1 }
    Letter { sprite: "Art/Logo/I.svg"; position: "978,10"; rotation: -2 }
    Letter { sprite: "Art/Logo/C.svg"; position: "1062,2"; rotation: -3 }
    Letter { sprite: "Art/Logo/K.svg"; position: "1222,-6"; rotation: -5 }
}
