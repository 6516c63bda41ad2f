#pragma once

#include "Platform/Render/Renderer.h"

namespace pw {

class TerrainField;
class TerrainNode;

/// Draws a terrain piece at its graphics object: a tiled front with a lip and glows, a top face, and the coats of
/// green, sand, sticky ground and acid. Set the fields before it starts.
class TerrainRenderer : public Renderer {
public:
    struct Glow {
        Color Tint = Color::Clear();
        /// From the edge inwards, at most `TerrainField::Reach`.
        float Depth = 0;
        /// The share of the depth over which it does not fade.
        float Choke = 0;
    };

    explicit TerrainRenderer(TerrainNode& node);

    Vec2 Size() const;
    void ConfigureMaterial();
    void Draw(DrawList& list) override;

    std::shared_ptr<Texture> TileSprite;
    std::shared_ptr<Texture> GreenSprite;
    /// The height of the top face, in tenths of a unit. Birds are drawn half way up it.
    float DepthSize = 14;
    Color DepthColor;
    Color LipColor;
    Color OutlineColor;
    /// The first is drawn over the others.
    std::array<Glow, 3> Glows;
    bool NoDepthVariant = false;
    /// Plain ground within these boxes, in the piece's space, is drawn as a sandy bed.
    std::vector<Rect> Ponds;

protected:
    void OnStarted() override;

private:
    void BuildMeshes(const TerrainField& field);

    Ref<TerrainNode> _node;
    /// Only ground near the outline pays for the terrain shader; the rest is plain tiles.
    Mesh _rim;
    Mesh _core;
    Material _coreLook;
};

} // namespace pw
