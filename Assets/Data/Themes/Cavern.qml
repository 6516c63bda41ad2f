import Pellowick

WorldTheme {
    folder: "Art/World/Cavern"
    skyTop: "#15123e"
    skyBottom: "#6a5cc0"
    night: true
    wind: 0.5
    weather: "World/Weather/Fireflies"
    top: "#3fe0c0"
    lip: "#22a8a0"
    outline: "#140e30"
    rim: "#c08cf0"
    water: "#3f8cff"
    chasm: "#07051c"
    props: ["Tuft", "Tuft", "Toadstools", "Toadstools", "Crystals", "Rock"]
}
