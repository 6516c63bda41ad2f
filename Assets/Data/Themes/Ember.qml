import Pellowick

WorldTheme {
    folder: "Art/World/Ember"
    skyTop: "#4a1c54"
    skyBottom: "#ff9a5c"
    wind: 4
    weather: "World/Weather/Embers"
    top: "#f0b088"
    lip: "#c07868"
    outline: "#1a0c1c"
    rim: "#e8623c"
    water: "#ff7420"
    chasm: "#ff6a2a"
    props: ["Tuft", "Tuft", "Rock", "Rock", "Crystals", "Bloom"]
}
