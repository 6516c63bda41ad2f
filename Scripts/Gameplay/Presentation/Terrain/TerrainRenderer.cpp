#include "Scripts/Gameplay/Presentation/Terrain/TerrainRenderer.h"

#include "Scripts/Gameplay/Presentation/Terrain/TerrainField.h"
#include "Scripts/Gameplay/Simulation/Nodes/TerrainNode.h"

namespace pw {

namespace {

constexpr float TilePixelsPerUnit = 16;
constexpr float GreenPixelsPerUnit = 32;
constexpr float PatchSize = 2;
/// How far the top face and its shadow reach out from the outline.
constexpr float Overhang = 2.5f;

enum class Patch { Air, Rim, Core };

/// A mask with nothing marked is left out, as it is large.
std::shared_ptr<Texture> TextureOf(const TerrainMask& mask) {
    if (std::ranges::none_of(mask.Pixels, std::identity()))
        return nullptr;
    return Texture::FromPixels({mask.Width, mask.Height, mask.Pixels});
}

Outline WithPondBeds(Outline outline, std::span<const Rect> ponds) {
    for (size_t edge = 0; edge < outline.size(); ++edge) {
        const auto floods = [&](const Rect& pond) {
            return pond.Contains(outline[edge].Point) && pond.Contains(EdgeEnd(outline, edge));
        };
        if (outline[edge].Edge == Surface::Plain && OutwardNormal(outline, edge).Y > 0.2f &&
            std::ranges::any_of(ponds, floods))
            outline[edge].Edge = Surface::Sand;
    }
    return outline;
}

} // namespace

TerrainRenderer::TerrainRenderer(TerrainNode& node) : Renderer("World/Terrain"), _node(&node) {
    SortingLayer = Layer::Terrain;
}

Vec2 TerrainRenderer::Size() const {
    return _node->TerrainSize();
}

void TerrainRenderer::OnStarted() {
    TerrainField field(Rect::Around({}, _node->TerrainSize()));
    field.Add(WithPondBeds(_node->Definition().Outline, Ponds));
    Look.SetTexture("_TerrainField", {Texture::FromPixels(field.Encode())});
    ConfigureMaterial();
    BuildMeshes(field);
}

void TerrainRenderer::ConfigureMaterial() {
    Look.SetTexture("_TerrainMask", {TextureOf(_node->Mask())});
    Look.SetVector("_TerrainSize", _node->TerrainSize().X, _node->TerrainSize().Y);
    Look.SetTexture("_TileTexture", {TileSprite, TextureWrap::Repeat, TilePixelsPerUnit});
    Look.SetFloat("_TilePixelsPerUnit", TilePixelsPerUnit);
    Look.SetTexture("_GreenTexture", {GreenSprite, TextureWrap::Repeat, GreenPixelsPerUnit});
    Look.SetFloat("_GreenPixelsPerUnit", GreenPixelsPerUnit);
    Look.SetFloat("_DepthSize", DepthSize);
    Look.SetColor("_DepthColor", DepthColor);
    Look.SetColor("_LipColor", LipColor);
    Look.SetColor("_OutlineColor", OutlineColor);
    for (size_t i = 0; i < Glows.size(); ++i) {
        Look.SetColor(fmt::format("_Glow{0}Color", i + 1), Glows[i].Tint);
        Look.SetFloat(fmt::format("_Glow{0}Depth", i + 1), Glows[i].Depth);
        Look.SetFloat(fmt::format("_Glow{0}Choke", i + 1), Glows[i].Choke);
    }
    Look.SetFloat("_EnableSticky", _node->EnableSticky);
    Look.SetFloat("_EnableAcid", _node->EnableAcid);
    Look.SetFloat("_NoDepthVariant", NoDepthVariant);

    _coreLook.SetTexture("_MainTex", {TileSprite, TextureWrap::Repeat, TilePixelsPerUnit});
    _coreLook.IsOpaque = true;
}

void TerrainRenderer::BuildMeshes(const TerrainField& field) {
    const Rect area = Rect::Around({}, _node->TerrainSize());
    // Plain tiles would turn with a moving piece, where the shader keeps them upright.
    const float coreDepth =
        _node->DoesMove() ? INFINITY : std::max(std::ranges::max(Glows, {}, &Glow::Depth).Depth, 4.5f);
    const auto classify = [&](const Rect& patch) {
        const auto [least, greatest] = field.RangeOn(patch);
        return least > Overhang ? Patch::Air : greatest < -coreDepth ? Patch::Core : Patch::Rim;
    };
    const float tileSize = TileSprite ? TileSprite->Size().X / TilePixelsPerUnit : 1;
    const auto add = [&](Patch kind, const Rect& patch) {
        const auto corner = [&](Vec2 point) {
            return Vertex{
                point, kind == Patch::Rim ? field.UvOf(point) : Vec2(point.X, -point.Y) / tileSize, {}, point};
        };
        (kind == Patch::Rim ? _rim : _core)
            .AddQuad(corner(patch.Min), corner({patch.Max.X, patch.Min.Y}), corner(patch.Max),
                     corner({patch.Min.X, patch.Max.Y}));
    };

    for (float y = area.Min.Y; y < area.Max.Y; y += PatchSize) {
        for (float x = area.Min.X; x < area.Max.X;) {
            Rect run{{x, y}, {x + PatchSize, y + PatchSize}};
            const Patch kind = classify(run);
            // Joined patches meet mid-edge, which opens cracks once a piece turns.
            while (!_node->DoesMove() && run.Max.X < area.Max.X &&
                   classify({{run.Max.X, y}, {run.Max.X + PatchSize, run.Max.Y}}) == kind)
                run.Max.X += PatchSize;
            if (kind != Patch::Air)
                add(kind, run);
            x = run.Max.X;
        }
    }
}

void TerrainRenderer::Draw(DrawList& list) {
    const Affine place = LocalToStage();
    Look.SetFloat("_Rotation", Object().Rotation());
    list.Add(_coreLook, _core, place, Tint);
    list.Add(Look, _rim, place, Tint);
}

} // namespace pw
