/*
 * Turns a terrain outline into meshes once at the start, then submits the same meshes on each
 * draw. OnStarted builds a signed distance field from the outline, negative inside the ground.
 * BuildMeshes walks the piece's box in square patches, Classify picks the cheapest kind that can
 * show each one, and AddPatch puts it in that kind's mesh. The field is also encoded into textures
 * for the rim shaders, while its patches deep inside use plain tiling. Since the public fields are
 * read during this work, setting most of them later has no effect.
 */
#include "Scripts/Gameplay/Presentation/Terrain/TerrainRenderer.h"

#include "Scripts/Gameplay/Presentation/Terrain/TerrainField.h"
#include "Scripts/Gameplay/Simulation/Nodes/TerrainNode.h"

namespace pw {

namespace {

constexpr float TilePixelsPerUnit = 16;
constexpr float GreenPixelsPerUnit = 32;
constexpr float PatchSize = 2;
/// How far the shadow reaches out from the ground, and the lip with its own shadow in.
constexpr float ShadowReach = 1;
constexpr float LipReach = 3;

// Takes the outline by value, so the node's definition keeps its plain edges and only the drawn
// copy turns to sand.
Outline WithPondBeds(Outline outline, std::span<const Rect> ponds) {
    for (size_t edge = 0; edge < outline.size(); ++edge) {
        const auto floods = [&](const Rect& pond) {
            // Both ends must lie in the same pond; an edge that crosses its rim stays plain.
            return pond.Contains(outline[edge].Point) && pond.Contains(EdgeEnd(outline, edge));
        };
        // The threshold on the normal leaves walls and undersides plain, and the first test keeps
        // coats such as green or acid.
        if (outline[edge].Edge == Surface::Plain && OutwardNormal(outline, edge).Y > 0.2f &&
            std::ranges::any_of(ponds, floods))
            outline[edge].Edge = Surface::Sand;
    }
    return outline;
}

} // namespace

TerrainRenderer::TerrainRenderer(TerrainNode& node) : _node(&node) {
    SortingLayer = Layer::Terrain;
}

Vec2 TerrainRenderer::Size() const {
    return _node->TerrainSize();
}

void TerrainRenderer::OnStarted() {
    TerrainField field(Rect::Around({}, _node->TerrainSize()));
    field.Add(WithPondBeds(_node->Definition().Outline, Ponds));
    // Must come before the check for coated vertices below, which decides whether the coat
    // textures are made.
    BuildMeshes(field);
    // Of all that the shader draws, only acid moves with time.
    IsStill = std::ranges::none_of(_node->Definition().Outline,
                                   [](const auto& corner) { return corner.Edge == Surface::Acid; });

    _parts[Core].Look.SetTexture("_MainTex", {TileSprite, TextureWrap::Repeat, TilePixelsPerUnit});
    _parts[Core].Look.IsOpaque = true;
    _parts[Rim].Look = Material("World/Terrain");
    _parts[CoatedRim].Look = Material(Turns ? "World/TerrainTurning" : "World/TerrainCoated");
    // One texture serves both rim materials, and the height of the top face is encoded in it.
    const auto shape = Texture::FromPixels(field.EncodeShape(TopFace()));
    for (const Patch kind : {Rim, CoatedRim}) {
        _parts[kind].Look.SetTexture("_TerrainField", {shape});
        ConfigureMaterial(_parts[kind].Look);
    }

    // The mask, coats and green texture are needed by coated patches alone, so a piece without any
    // does not build them.
    if (Part& coated = _parts[CoatedRim]; !coated.Geometry.Vertices.empty()) {
        const TerrainMask& mask = _node->Mask();
        coated.Look.SetTexture("_TerrainMask", {.Source = Texture::FromPixels({mask.Width, mask.Height, mask.Pixels}),
                                                .IsFiltered = false});
        coated.Look.SetTexture("_TerrainCoats", {Texture::FromPixels(field.EncodeCoats())});
        coated.Look.SetTexture("_GreenTexture", {GreenSprite, TextureWrap::Repeat, GreenPixelsPerUnit});
    }
}

void TerrainRenderer::ConfigureMaterial(Material& material) const {
    material.SetVector("_TerrainSize", _node->TerrainSize().X, _node->TerrainSize().Y);
    material.SetTexture("_TileTexture", {TileSprite, TextureWrap::Repeat, TilePixelsPerUnit});
    material.SetFloat("_TilePixelsPerUnit", TilePixelsPerUnit);
    material.SetFloat("_GreenPixelsPerUnit", GreenPixelsPerUnit);
    material.SetFloat("_DepthSize", DepthSize);
    material.SetColor("_DepthColor", DepthColor);
    material.SetColor("_LipColor", LipColor);
    material.SetColor("_OutlineColor", OutlineColor);
    // Shader names count from 1: Glows[0] sets _Glow1Color, _Glow1Depth and _Glow1Choke.
    for (size_t i = 0; i < Glows.size(); ++i) {
        material.SetColor(fmt::format("_Glow{0}Color", i + 1), Glows[i].Tint);
        material.SetFloat(fmt::format("_Glow{0}Depth", i + 1), Glows[i].Depth);
        material.SetFloat(fmt::format("_Glow{0}Choke", i + 1), Glows[i].Choke);
    }
    material.SetFloat("_EnableSticky", _node->EnableSticky);
    material.SetFloat("_EnableAcid", _node->EnableAcid);
    material.SetFloat("_NoDepthVariant", NoDepthVariant);
}

TerrainRenderer::Patch TerrainRenderer::Classify(const TerrainField& field, const Rect& patch) const {
    if (Turns)
        return field.RangeOn(patch).first > TopFace() + ShadowReach ? Air : CoatedRim;

    // Ground below a patch raises its top face into it, so the test reaches down by that height.
    // With a top face of 1.4, a patch from y 2 to 4 is tested from 0.6 to 4.
    const Rect beneath = patch.Including(patch.Min - Vec2(0, TopFace()));
    if (field.RangeOn(beneath).first > ShadowReach)
        return Air;
    if (field.IsCoatedOn(beneath))
        return CoatedRim;
    // Core shows neither lip nor glow, so even its shallowest point must lie deeper than both. If
    // the deepest glow is 2, the lip's 3 decides.
    const float deepestGlow = std::ranges::max(Glows, {}, &Glow::Depth).Depth;
    return field.RangeOn(patch).second < -std::max(deepestGlow, LipReach) ? Core : Rim;
}

// The kind must not be Air, which is the length of _parts and so has no entry there.
void TerrainRenderer::AddPatch(const TerrainField& field, Patch kind, const Rect& patch) {
    // The tile's width in units: a sprite 32 pixels wide repeats every 2 units. Without a sprite,
    // 1 stands in.
    const float tileSize = TileSprite ? TileSprite->Size().X / TilePixelsPerUnit : 1;
    const auto corner = [&](Vec2 point) {
        // Core samples the repeating tile directly, with Y flipped, while the rims look up the
        // field texture.
        return Vertex{point, kind == Core ? Vec2(point.X, -point.Y) / tileSize : field.UvOf(point), {}, point};
    };
    _parts[kind].Geometry.AddQuad(corner(patch.Min), corner({patch.Max.X, patch.Min.Y}), corner(patch.Max),
                                  corner({patch.Min.X, patch.Max.Y}));
}

void TerrainRenderer::BuildMeshes(const TerrainField& field) {
    const Rect area = Rect::Around({}, Size());
    for (float y = area.Min.Y; y < area.Max.Y; y += PatchSize) {
        for (float x = area.Min.X; x < area.Max.X;) {
            // The last patch may reach past the box: a width of 5 starts at -2.5 and ends its
            // third patch at 3.5.
            Rect run{{x, y}, {x + PatchSize, y + PatchSize}};
            const Patch kind = Classify(field, run);
            // Joined patches meet mid-edge, which opens cracks once a piece turns.
            while (!Turns && run.Max.X < area.Max.X &&
                   Classify(field, {{run.Max.X, y}, {run.Max.X + PatchSize, run.Max.Y}}) == kind)
                run.Max.X += PatchSize;
            if (kind != Air)
                AddPatch(field, kind, run);
            // Goes on behind the whole run, so joined patches are not added twice and joined Air
            // is skipped at once.
            x = run.Max.X;
        }
    }
}

void TerrainRenderer::Draw(DrawList& list) {
    // Set on each draw, since the object may have turned since the last one.
    if (Turns && !_parts[CoatedRim].Geometry.Vertices.empty())
        _parts[CoatedRim].Look.SetFloat("_Rotation", Object().Rotation());
    const Affine place = LocalToStage();
    for (const Part& part : _parts)
        list.Add(part.Look, part.Geometry, place, Tint);
}

} // namespace pw
