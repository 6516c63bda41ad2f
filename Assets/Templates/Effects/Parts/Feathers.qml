// They are thrown out, and then drift down.
Burst {
    texture: "Art/Effects/Feather.svg"
    startColors: ["#ffffff", "#fff3c4"]
    size: "1.1,1.7"
    speed: "8,24"
    spin: "-200,200"
    sway: 1
    acceleration: "0,-11"
    lifetime: "1,1.6"
}
