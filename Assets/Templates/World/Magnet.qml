import Pellowick

WorldObject {
    MagnetLook { radiance: rings; reach: reach; tinted: [rings, reach]; pushColor: "#ff7a5c"; pullColor: "#a070ff" }
    AudioSource { id: hum; clip: "Sfx/MagnetLoop"; loop: true; playOnEnable: true; spatialBlend: 1; minDistance: 2 }
    MagnetAudioAdjuster { audioSource: hum }
    SpriteRenderer { id: reach; texture: "Art/World/Nodes/MagnetReach.svg"; sortingLayer: Renderer.BehindTerrain; sortingOrder: -3 }
    ParticleSystem {
        id: rings
        texture: "Art/World/Particles/Ring.svg"
        sortingLayer: Renderer.BehindTerrain
        sortingOrder: -2
        local: true
        prewarm: true
        lifetime: Qt.point(2.2, 2.2)
        alphaOverLifetime: [0, 0.9, 0.8, 0.6, 0]
    }
    SpriteRenderer { texture: "Art/World/Nodes/Magnet.svg"; pixelsPerUnit: 28; sortingOrder: 1 }
}
