import Pellowick

// What a client shows of one simulated bird. Its skin, trail and cup sound are added once they are known.
WorldObject {
    SkimmoClientBird {
        clientSfx: sfx
        glideParticleSystem: wind
        droppingTransitionParticleSystem: stars
        inCupParticles: "Effects/InCup"
        inCupSwishParticles: "Effects/InCupSwish"
        debugSmoothingCircle: smoothingTarget
        debugPhysicsCircle: simulated
        debugTickPositionCircle: tickTarget
    }
    ClientBirdCosmeticsManager {
        id: cosmetics

        readonly property point centre: "0,0.45"

        skin: "Birds/BirdSkin"
        defaultTrail: "Trails/canary-a"
        defaultCupSound: "Birds/DefaultCupSound"
        bodyCentre: centre
        acidDeathEffect: "Effects/AcidDeath"
        waterDeathEffect: "Effects/WaterDeath"
        laserDeathEffect: "Effects/LaserDeath"
        killsawDeathEffect: "Effects/SawDeath"
        boundaryDeathEffect: "Effects/BoundaryDeath"
        respawnEffect: "Effects/Respawn"
        portalEnterAudio: "Effects/PortalSound"
    }

    SkimmoClientSFX {
        id: sfx
        oneShotSource: oneShot
        areaSource: area
        flightSource: flight
        stickClip: "Sfx/Stick"
        bonkClip: "Sfx/Bonk"
        sandClip: "Sfx/Sand"
        enteredGravityFieldClip: "Sfx/GravityEnter"
        enteredShieldClip: "Sfx/ShieldEnter"
        inGravityFieldClip: "Sfx/GravityLoop"
        inShieldClip: "Sfx/ShieldLoop"
        flapClip: "Sfx/Flap"
        glideClip: "Sfx/Glide"
    }
    AudioSource { id: oneShot; spatialBlend: 1 }
    AudioSource { id: area; loop: true }
    AudioSource { id: flight }

    // The air that a gliding bird cuts through.
    WorldObject {
        position: cosmetics.centre

        ParticleSystem {
            id: wind
            texture: "Art/World/Particles/Dot.svg"
            sortingOrder: -1
            playOnEnable: false
            rateOverDistance: 0.7
            shapeRadius: "1.4,2.4"
            inheritVelocity: 0.35
            lifetime: "0.25,0.4"
            size: "0.16,0.24"
            alignToVelocity: true
            stretch: 0.25
            alphaOverLifetime: [0, 0.9, 0.6, 0]
        }
    }

    // It sees stars when a bump ends its flight.
    WorldObject {
        position: cosmetics.centre

        ParticleSystem {
            id: stars
            texture: "Art/Effects/Star.svg"
            color: "#ffe23a"
            sortingOrder: 1
            playOnEnable: false
            looping: false
            duration: 0.1
            burst: 5
            direction: "10,170"
            shapeRadius: "1,1.2"
            speed: "6,11"
            drag: 4
            spin: "-300,300"
            lifetime: "0.4,0.6"
            size: "0.8,1.2"
            sizeOverLifetime: [0.6, 1, 0.8, 0]
        }
    }

    // Where the smoothing takes the bird, where it is simulated, and the drawn tick's spot, with --debug-smoothing.
    WorldObject {
        objectName: "SmoothingTarget"
        SpriteRenderer { id: smoothingTarget; texture: "Art/World/Debug/Ring.svg"; size: "2.4,2.4"; enabled: false; sortingOrder: 20 }
    }
    WorldObject {
        objectName: "Simulated"
        SpriteRenderer { id: simulated; texture: "Art/World/Debug/Point.svg"; size: "0.8,0.8"; enabled: false; sortingOrder: 20 }
    }
    WorldObject {
        objectName: "TickTarget"
        SpriteRenderer { id: tickTarget; texture: "Art/World/Debug/Ring.svg"; size: "1.6,1.6"; enabled: false; sortingOrder: 20 }
    }

    Include { source: "Hud/BirdOverlay"; needs: "SkimmoBirdOverlay" }
}
