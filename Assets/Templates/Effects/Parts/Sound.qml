import Pellowick

// Heard from where the effect is, anywhere on the screen.
AudioSource { playOnEnable: true; spatialBlend: 1; minDistance: 20; maxDistance: 90 }
