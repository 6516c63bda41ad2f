import Pellowick

// Draws nothing: it looks up what a card or a banner with this number advertises.
RectItem {
    property int number: 0

    readonly property var all: [
        { key: "AD_TEA", picture: "Art/Effects/Teacup.svg", color: "#2fb8b0" },
        { key: "AD_NEST", picture: "Art/MainMenu/Birdhouse.svg", color: "#56b85a" },
        { key: "AD_MOON", picture: "Art/Effects/Moon.svg", color: "#7a5ce0" },
        { key: "AD_MELON", picture: "Art/Effects/MelonSlice.svg", color: "#ffa23a" }
    ]
    readonly property var shown: all[number % all.length]
    readonly property string title: shown.key + "_TITLE"
    readonly property string slogan: shown.key + "_SLOGAN"
}
