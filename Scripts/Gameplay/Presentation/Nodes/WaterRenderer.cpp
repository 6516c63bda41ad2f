/*
 * Turns the water's wave springs into two meshes, the top face and the body below it, which share
 * one material. On creation the nearby terrain is written into a shape texture that cuts both to
 * the banks. After that the meshes are rebuilt just in frames whose waves are dirty, and splashes
 * are spawned as the water node reports them.
 */
#include "Scripts/Gameplay/Presentation/Nodes/WaterRenderer.h"

#include "Platform/Render/Particles/ParticleSystem.h"
#include "Platform/Scene/Template.h"
#include "Scripts/Gameplay/Simulation/Nodes/WaterHazardNode.h"

namespace pw {

namespace {

/// The top face, with room for the shader's ripples.
constexpr float SurfaceHeight = 1.9f;
// Height kept above the resting level in the bank shape, so that a raised wave still finds its
// banks there.
constexpr float WaveRoom = 4;

} // namespace

void WaterRenderer::OnCreated() {
    _water = &Require<WaterHazardNode>();
    const Vec2 size = _water->Size;
    // In the object's own space, with the origin at the middle of the bed: a size of 20 by 5 gives
    // x from -10 to 10 and y from 0 to 9.
    _banks.emplace(Rect{{-size.X / 2, 0}, {size.X / 2, size.Y + WaveRoom}});
    // The span is emptied as it is read, so the terrain it borrows need not outlive this call.
    for (const TerrainDefinition& piece : std::exchange(_terrain, {})) {
        if (!piece.Group)
            _banks->Add(piece.Outline, piece.Position - Object().Position());
    }

    Material look("World/Water");
    look.SetTexture("_MainTex", {Texture::FromPixels(_banks->EncodeShape())});
    look.SetColor("_TintColor", _tint);
    _surface = &Object().AddComponent<MeshRenderer>();
    _body = &Object().AddComponent<MeshRenderer>();
    _surface->Look = _body->Look = look;
    _surface->SortingLayer = Renderer::Layer::Terrain;
    _surface->SortingOrder = 100;
    // Over the nodes but under the birds: a drowned one is faint by itself, and would be lost behind it.
    _body->SortingOrder = 100;

    _water->SplashedEvent.Subscribe(this, &WaterRenderer::OnSplashed);
    // Built once here, as later updates wait for dirty waves.
    UpdateMesh();
}

void WaterRenderer::OnLateFrameUpdate() {
    if (_water->AreWavesDirty())
        UpdateMesh();
}

void WaterRenderer::UpdateMesh() {
    Mesh& surface = _surface->Geometry;
    Mesh& body = _body->Geometry;
    surface.Clear();
    body.Clear();
    for (const auto& spring : _water->WaveSprings()) {
        // Each spring adds a lower and then an upper vertex to each mesh, the order in which the
        // strips are joined. The last pair of a vertex is x and the height from the waterline,
        // which at the bed is the resting depth, however high the wave.
        const Vec2 top = spring.Position, bed{top.X, 0};
        // The whole top face ends where its front edge meets the bank.
        const Vertex waterline{top, _banks->UvOf(top), {}, {top.X, 0}};
        surface.Vertices.push_back(waterline);
        surface.Vertices.push_back({top + Vec2(0, SurfaceHeight), waterline.Uv, {}, {top.X, SurfaceHeight}});
        body.Vertices.push_back({bed, _banks->UvOf(bed), {}, {top.X, -_water->Size.Y}});
        body.Vertices.push_back(waterline);
    }
    surface.JoinStrip(0);
    body.JoinStrip(0);
}

void WaterRenderer::OnSplashed(const DrawnBirdTouch& touch) {
    SceneObject& splash = Instantiate("World/Splash", &Object());
    splash.SetLocalPosition({Object().InverseTransformPoint(touch.Point).X, _water->Size.Y});
    // A vertical speed of 0 gives a scale of 0.6, 12.5 gives 0.9 and 25 gives 1.2.
    splash.SetLocalScale(Vec2::All(Lerp(0.6f, 1.2f, std::abs(touch.Velocity.Y) / 25)));
    for (ParticleSystem* drops : splash.GetComponentsInChildren<ParticleSystem>())
        drops->StartColors = {Color::White(), Lerp(_tint, Color::White(), 0.45f)};
}

} // namespace pw
