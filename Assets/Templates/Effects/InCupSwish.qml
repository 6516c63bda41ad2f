import Pellowick
import "Parts"

// Straight in: a golden firework on top of the confetti.
WorldObject {
    SkimmoDeathEvent {}
    Sound { clip: "Sfx/Swish" }
    Shockwave { size: "30,30"; color: "#ffd23f"; lifetime: "0.55,0.55" }
    Sparks { burst: 26; direction: "5,175"; speed: "40,70"; size: "0.4,0.6"; startColors: ["#ffe23a", "#ffffff"] }
    Burst {
        texture: "Art/Effects/Star.svg"
        burst: 16
        size: "1.8,2.4"
        speed: "44,50"
        startColors: ["#ffd23f", "#fff2a0"]
        direction: "10,170"
        spin: "-300,300"
        lifetime: "0.9,1.2"
    }
    Burst {
        texture: "Art/World/Particles/Spark.svg"
        burst: 0
        size: "1.2,2.4"
        speed: "0,2"
        startColors: ["#ffffff", "#ffe23a"]
        rate: 45
        direction: "10,170"
        shapeRadius: "4,14"
        rotation: "-20,20"
    }
}
