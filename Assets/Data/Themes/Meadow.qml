import Pellowick

WorldTheme {
    folder: "Art/World/Meadow"
    skyTop: "#3fa9f0"
    skyBottom: "#d6f4ff"
    wind: 3
    weather: "World/Weather/Petals"
    top: "#7fd63f"
    lip: "#4fb039"
    outline: "#3a2418"
    rim: "#f2b568"
    water: "#35b4f5"
    chasm: "#16405c"
    props: ["Tuft", "Tuft", "Tuft", "Daisies", "Daisies", "Poppy", "Bush", "Rock", "Toadstools"]
}
