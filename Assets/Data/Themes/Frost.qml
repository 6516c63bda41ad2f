import Pellowick

WorldTheme {
    folder: "Art/World/Frost"
    skyTop: "#3b4fb0"
    skyBottom: "#f2d6f0"
    night: true
    wind: 2
    weather: "World/Weather/Snow"
    top: "#f7fbff"
    lip: "#cfe2fb"
    outline: "#1f2f66"
    rim: "#9fc4f5"
    water: "#22c4e8"
    chasm: "#16205c"
    props: ["Sapling", "Sapling", "Rock", "Rock", "Crystals", "Crystals", "Snowman"]
}
