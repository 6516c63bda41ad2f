import Pellowick

// The band behind a bird, which thins out to nothing.
TrailRenderer {
    sortingOrder: -4
    widths: [0.8, 1, 0.9, 0.7, 0.4, 0]
    minVertexDistance: 0.5
}
