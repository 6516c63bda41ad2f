import Pellowick

WorldTheme {
    folder: "Art/World/Dunes"
    skyTop: "#45b8dc"
    skyBottom: "#ffe9c4"
    wind: 2
    weather: "World/Weather/Dust"
    top: "#c9c455"
    lip: "#9aa03e"
    outline: "#4f2020"
    rim: "#ffb878"
    water: "#22c8d6"
    chasm: "#5c2440"
    props: ["Tuft", "Tuft", "Cactus", "Barrel", "Rock", "Rock"]
}
