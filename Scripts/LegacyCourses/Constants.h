#pragma once

/// The course format of Corvane, our earlier game. Only tools read it.
namespace pw::legacy {

/// Lengths are in Corvane's points.
namespace Constants {
/// Points to one of our units.
inline constexpr float PTM_RATIO = 10;
inline constexpr float BOUNDARY_RIGHT_DEFAULT = 5000;
inline constexpr float BOUNDARY_TOP_DEFAULT = 5000;
inline constexpr float TERRAIN_DEPTH_SIZE = 14;
} // namespace Constants

/// Larger is further in front.
enum class ZOrder {
    Debug = 1000,
    ParticleWorldOverlay = 1000,
    ParticleEffectOverlay = 500,
    Particle = 100,
    Signs = 50,
    Default = 0,
    ActorBall = -50,
    Actor = -100,
    Streaks = -150,
    EmitterStreaks = -160,
    Lasers = -180,
    Foreground = -200,
    TopOfTerrain = -250,
    ParticleEffectTopTerrain = -275,
    Terrain = -400,
    BehindTerrain = -450,
    Middle = -500,
    ParticleEffectBack = -550,
    Background = -600,
};

} // namespace pw::legacy
