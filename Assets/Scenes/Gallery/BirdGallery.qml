import QtQuick
import Pellowick
import "../../Templates/Birds"

// For development: `./play --scene BirdGallery` shows every part set, and below them some mixed birds.
Scene {
    component Tile: Box {
        id: tile

        property string body
        property string wings: body
        property int firstTint
        property color ground: Theme.cream

        color: Qt.tint(ground, "#70ffffff")
        radius: 24

        BirdPortrait {
            size: "186,186"
            position: "7,-16"
            skin.bodySkin: tile.body
            skin.wingSkin: "wing-" + tile.wings
            skin.tints: [0, 1, 2, 3].map(offset => tile.firstTint + offset)
        }
    }

    Box {
        color: Theme.night

        Canvas {}

        RectItem {
            margins: 8

            GridLayout { columns: 8; cellSize: "231,206"; spacing: 8 }

            Tile { body: "canary-a"; firstTint: 0; ground: Theme.sky }
            Tile { body: "robin"; firstTint: 4; ground: Theme.sky }
            Tile { body: "bluetit"; firstTint: 8; ground: Theme.sky }
            Tile { body: "pigeon"; firstTint: 12; ground: Theme.sky }
            Tile { body: "mallard"; firstTint: 16; ground: Theme.sky }
            Tile { body: "puffin"; firstTint: 20; ground: Theme.sky }
            Tile { body: "hen"; firstTint: 24; ground: Theme.sky }
            Tile { body: "kiwi"; firstTint: 28; ground: Theme.sky }
            Tile { body: "budgie"; firstTint: 32; ground: Theme.sky }
            Tile { body: "flamingo"; firstTint: 36; ground: Theme.green }
            Tile { body: "toucan"; firstTint: 40; ground: Theme.green }
            Tile { body: "barn-owl"; firstTint: 44; ground: Theme.green }
            Tile { body: "bumble"; firstTint: 48; ground: Theme.green }
            Tile { body: "melon"; firstTint: 52; ground: Theme.green }
            Tile { body: "postie"; firstTint: 56; ground: Theme.green }
            Tile { body: "cactus"; firstTint: 60; ground: Theme.green }
            Tile { body: "teapot"; firstTint: 64; ground: Theme.purple }
            Tile { body: "deep-diver"; firstTint: 68; ground: Theme.purple }
            Tile { body: "clockwork"; firstTint: 72; ground: Theme.purple }
            Tile { body: "paper-crane"; firstTint: 76; ground: Theme.purple }
            Tile { body: "sundae"; firstTint: 80; ground: Theme.purple }
            Tile { body: "ember"; firstTint: 84; color: Theme.ink }
            Tile { body: "thunderhead"; firstTint: 88; color: Theme.ink }
            Tile { body: "stargazer"; firstTint: 92; color: Theme.ink }

            Tile { body: "canary-a"; wings: "ember"; firstTint: 92 }
            Tile { body: "toucan"; wings: "bumble"; firstTint: 36 }
            Tile { body: "hen"; wings: "clockwork"; firstTint: 8 }
            Tile { body: "teapot"; wings: "thunderhead"; firstTint: 52 }
            Tile { body: "ember"; wings: "paper-crane"; firstTint: 88 }
            Tile { body: "mallard"; wings: "stargazer"; firstTint: 80 }
            Tile { body: "clockwork"; wings: "flamingo"; firstTint: 32 }
            Tile { body: "barn-owl"; wings: "postie"; firstTint: 20 }
            Tile { body: "kiwi"; wings: "teapot"; firstTint: 84 }
            Tile { body: "postie"; wings: "melon"; firstTint: 24 }
            Tile { body: "flamingo"; wings: "deep-diver"; firstTint: 48 }
            Tile { body: "stargazer"; wings: "canary-a"; firstTint: 60 }
            Tile { body: "pigeon"; wings: "sundae"; firstTint: 0 }
            Tile { body: "thunderhead"; wings: "barn-owl"; firstTint: 76 }
            Tile { body: "cactus"; wings: "budgie"; firstTint: 40 }
            Tile { body: "puffin"; wings: "cactus"; firstTint: 72 }
        }
    }
}
