import Pellowick

// A glow and a few stars, for the dark ground of the first screens.
RectItem {
    component Star: Image {
        sprite: "Art/MainMenu/Spark.svg"
        color: "#c0ffe9a8"
        size: "44,44"

        Spin { degreesPerSecond: 25 }
    }

    Image { sprite: "Art/MainMenu/Glow.svg"; color: "#904f8dff"; size: "2200,1400"; mode: Image.Stretch }

    Star { position: "-620,340"; size: "64,64" }
    Star { position: "-380,440"; size: "30,30"; rotation: 30 }
    Star { position: "-860,60"; rotation: 60 }
    Star { position: "-640,-330"; size: "36,36"; rotation: 15 }
    Star { position: "-1080,-360"; size: "56,56"; rotation: 45 }
    Star { position: "420,430"; rotation: 70 }
    Star { position: "660,250"; size: "30,30"; rotation: 20 }
    Star { position: "630,-340"; size: "68,68"; rotation: 50 }
    Star { position: "870,-60"; size: "34,34" }
    Star { position: "1090,370"; size: "54,54"; rotation: 35 }
}
