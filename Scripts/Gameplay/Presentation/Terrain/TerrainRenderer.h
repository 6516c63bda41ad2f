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
    /// The top face and the lip are then worked out as it is drawn, which costs more.
    bool Turns = false;
    /// Plain ground within these boxes, in the piece's space, is drawn as a sandy bed.
    std::vector<Rect> Ponds;

protected:
    void OnStarted() override;

private:
    /// Each patch of the piece is drawn by the cheapest shader that can.
    enum Patch { Core, Rim, CoatedRim, Air };

    struct Part {
        Material Look;
        Mesh Geometry;
    };

    void ConfigureMaterial(Material& material) const;
    Patch Classify(const TerrainField& field, const Rect& patch) const;
    void AddPatch(const TerrainField& field, Patch kind, const Rect& patch);
    void BuildMeshes(const TerrainField& field);
    float TopFace() const { return NoDepthVariant ? 0 : DepthSize / 10; }

    Ref<TerrainNode> _node;
    std::array<Part, Air> _parts;
};

} // namespace pw
