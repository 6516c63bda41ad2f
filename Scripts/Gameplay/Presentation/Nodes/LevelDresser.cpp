#include "Scripts/Gameplay/Presentation/Nodes/LevelDresser.h"

#include "Platform/Render/LineRenderer.h"
#include "Scripts/Gameplay/Presentation/Nodes/BorderNode.h"
#include "Scripts/Gameplay/Presentation/Nodes/FlagRenderer.h"
#include "Scripts/Gameplay/Presentation/Nodes/LaserRenderer.h"
#include "Scripts/Gameplay/Presentation/Nodes/WaterRenderer.h"
#include "Scripts/Gameplay/Presentation/Scenery/Scenery.h"
#include "Scripts/Gameplay/Presentation/Terrain/SplineShapeRenderer.h"
#include "Scripts/Gameplay/Presentation/Terrain/TerrainProps.h"
#include "Scripts/Gameplay/Presentation/Terrain/TerrainRenderer.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Nodes/GoalCupNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/GravityFieldNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/KillSawNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/LaserNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/LevelManager.h"
#include "Scripts/Gameplay/Simulation/Nodes/MagnetFieldNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/PortalNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/RotationComponent.h"
#include "Scripts/Gameplay/Simulation/Nodes/ShieldNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/TerrainNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/TranslationComponent.h"
#include "Scripts/Gameplay/Simulation/Nodes/WaterHazardNode.h"

namespace pw {

PW_QML_TYPE(LevelDresser)

namespace {

Color WithAlpha(Color color, float alpha) {
    return {color.R, color.G, color.B, alpha};
}

class Dresser {
public:
    Dresser(SceneObject& level, const HoleDefinition& hole)
        : _level(level), _hole(hole), _theme(WorldTheme::Find(hole.Theme)) {}

    void Run() {
        AddScenery(WorldObject::Create("Scenery", &_level), _theme, RestingView());
        if (IsCave())
            AddCave();
        AddTee();
        DressAll<TerrainNode, FlagComponent, WaterHazardNode, KillSawNode, LaserNode, GravityFieldNode, MagnetFieldNode,
                 PortalNode, ShieldNode, TranslationComponent, RotationComponent>();
    }

private:
    template <class... Nodes>
    void DressAll() {
        (std::ranges::for_each(_level.GetComponentsInChildren<Nodes>(), [this](Nodes* node) { Dress(*node); }), ...);
    }

    static SceneObject& GraphicsOf(const Component& node) { return *node.Require<LevelNode>().GraphicsObject; }

    template <class Look>
    static Look& Hang(const Template& look, const Component& node) {
        return Instantiate<Look>(look, &GraphicsOf(node));
    }

    /// Where the camera spends most of its time, as far as the tee and the cup tell.
    Vec2 RestingView() const {
        const Vec2 cup = _hole.Cups.empty() ? _hole.Tee.Position : _hole.Cups.front().Position;
        const float height = Lerp(std::min(_hole.Tee.Position.Y, cup.Y), std::max(_hole.Tee.Position.Y, cup.Y), 0.35f);
        return {_hole.Bounds.Center().X, std::max(height + 12, _hole.Bounds.Min.Y + 34)};
    }

    bool IsCave() const {
        return std::ranges::any_of(_hole.Terrain, [&](const TerrainDefinition& piece) {
            return piece.Kind == TerrainKind::Ceiling && piece.Size.X >= _hole.Bounds.Width();
        });
    }

    /// Shades the scenery, and walls the hole in.
    void AddCave() {
        using enum BorderNode::BorderSide;
        const auto addSprite = [&](std::string_view name, const Rect& area) -> SpriteRenderer& {
            auto& sprite = WorldObject::Create(name, &_level).AddComponent<SpriteRenderer>();
            sprite.Object().SetLocalPosition(area.Center());
            sprite.SetSize(area.Size());
            sprite.SortingLayer = Renderer::Layer::BehindTerrain;
            sprite.SortingOrder = -100;
            return sprite;
        };
        const Rect inner = _hole.Bounds.Grown(BorderNode::TERRAIN_PADDING_AND_GLOW_WIDTH / 2);
        const Rect outer = inner.Grown(BorderNode::CAVE_NODE_PADDING_WIDTH);
        SpriteRenderer& shade = addSprite("CaveShade", inner);
        shade.SetShader("Render/Flat");
        shade.Tint = WithAlpha(Lerp(_theme.SkyTop, Color::Rgb(0x1c1440), 0.75f), 0.3f);

        const std::pair<BorderNode::BorderSide, Rect> borders[] = {
            {LEFT, {outer.Min, {inner.Min.X, outer.Max.Y}}},
            {RIGHT, {{inner.Max.X, outer.Min.Y}, outer.Max}},
            {TOP, {{inner.Min.X, inner.Max.Y}, {inner.Max.X, outer.Max.Y}}},
            {BOTTOM, {{inner.Min.X, outer.Min.Y}, {inner.Max.X, inner.Min.Y}}}};
        for (const auto& [side, area] : borders) {
            SpriteRenderer& border = addSprite("CaveBorder", area);
            border.SetShader("Render/Scrolling");
            border.SetTexture(_theme.Picture("Ground"));
            border.PixelsPerUnit = 16;
            border.DrawMode = SpriteRenderer::Mode::Tiled;
            border.Object().AddComponent<BorderNode>(side, shade);
        }
    }

    void AddTee() {
        SceneObject& tee = Instantiate("World/Tee", _level.Require<LevelManager>().TeeBox);
        tee.SetLocalScale({_hole.Tee.FacesLeft ? -1.f : 1.f, 1});

        // The sign stands behind the tee, if there is level ground for it.
        SceneObject& sign = *tee.FindChild("Sign");
        const Vec2 foot{sign.Position().X, _hole.Tee.Position.Y - TeeDefinition::Height};
        sign.SetActive(std::ranges::any_of(_hole.Terrain, [&](const TerrainDefinition& piece) {
            const Vec2 local = foot - piece.Position, slack{0, 0.6f};
            return Encloses(piece.Outline, local - slack) && !Encloses(piece.Outline, local + slack);
        }));
    }

    void Dress(TerrainNode& node) {
        auto& terrain = GraphicsOf(node).AddComponent<TerrainRenderer>(node);
        // Moving pieces slide behind fixed ones.
        terrain.SortingOrder = node.DoesMove() ? -1 : 0;
        terrain.TileSprite = Texture::Load(_theme.Picture("Ground"));
        terrain.GreenSprite = Texture::Load("Art/World/Nodes/Green.svg");
        terrain.DepthColor = _theme.Top;
        terrain.LipColor = _theme.Lip;
        terrain.OutlineColor = _theme.Ink;
        terrain.Glows = {{{WithAlpha(_theme.Rim, 0.3f), 0.9f, 1},
                          {WithAlpha(_theme.Rim, 0.2f), 3.8f, 1},
                          {WithAlpha(_theme.Rim, 0.16f), 6, 1}}};
        AddTerrainProps(GraphicsOf(node), node.Definition(), _hole, _theme);
    }

    void Dress(FlagComponent& flag) {
        SceneObject& cup = Instantiate(flag.IsGhostHole ? "World/GhostCup" : "World/Cup", &GraphicsOf(flag));
        cup.GetComponentInChildren<FlagRenderer>()->UpdateFlagMaterialProperties(flag.IsGhostHole);
        // The flag of a cup near the right wall flies to the left, to stay in view.
        if (_hole.Bounds.Max.X - cup.Position().X < 8)
            cup.SetLocalScale({-1, 1});
    }

    void Dress(WaterHazardNode& water) {
        water.Object().AddComponent<WaterRenderer>(_hole.Terrain, water.TintColor.value_or(_theme.Water));
    }

    void Dress(KillSawNode& saw) { Hang<SawLook>("World/Saw", saw).SetRadius(saw.Radius()); }

    void Dress(LaserNode& laser) { Hang<LaserRenderer>("World/Laser", laser).Setup(laser); }

    void Dress(GravityFieldNode& field) {
        auto& look = Hang<GravityFieldLook>("World/GravityField", field);
        look.SetField(field.Size(), field.Strength);
        look.SetColour(field.Colour);
    }

    void Dress(MagnetFieldNode& magnet) {
        Hang<MagnetLook>("World/Magnet", magnet).SetField(magnet.Radius(), magnet.Strength);
    }

    void Dress(PortalNode& portal) {
        auto& look = Hang<PortalLook>("World/Portal", portal);
        look.SetRadius(portal.Radius);
        look.SetColour(portal.Colour);
    }

    void Dress(ShieldNode& shield) {
        auto& look = Hang<ShieldLook>("World/Shield", shield);
        look.SetRadius(shield.Radius());
        look.SetColour(shield.Colour);
    }

    /// A rail shows where the part will go.
    void Dress(TranslationComponent& translation) {
        SceneObject& rail = Instantiate("World/Rail", &translation.Object());
        std::vector<Vec2>& stops = rail.Require<LineRenderer>().Points;
        stops = {translation.InitialPosition};
        for (const TranslationAction& action : translation.Actions) {
            if (action.Type == ActionType::Delay || action.RelativePosition == stops.back())
                continue;
            stops.push_back(action.RelativePosition);
        }
        for (const Vec2 stop : stops)
            Instantiate("World/RailStop", &rail).SetLocalPosition(stop);
    }

    /// A bolt marks the pivot, with an arm to each part that circles it.
    void Dress(RotationComponent& rotation) {
        SceneObject& graphics = GraphicsOf(rotation);
        const std::vector<SceneObject*> carried = graphics.Children();
        SceneObject& pivot = Instantiate("World/Pivot", &graphics);
        const GradientStripGeometry arm(0.45f, {{{0, Color::Rgb(0x59607e)}, {1, Color::Rgb(0x8f9ab8)}}});
        for (const SceneObject* part : carried) {
            if (part->LocalPosition().Length() < 2)
                continue;
            auto& strip = WorldObject::Create("Arm", &pivot).AddComponent<SplineShapeRenderer>();
            strip.SortingLayer = Renderer::Layer::BehindTerrain;
            strip.SetShape({{}, {.Position = part->LocalPosition(), .Height = 0.6f}}, arm, 1);
        }
    }

    SceneObject& _level;
    const HoleDefinition& _hole;
    const WorldTheme& _theme;
};

} // namespace

void LevelDresser::Dress(SceneObject& level) {
    const LevelManager* manager = level.GetComponent<LevelManager>();
    if (manager && manager->Definition())
        Dresser(level, *manager->Definition()).Run();
}

void LevelDresser::OnStarted() {
    SkimmoNetworkGameManager* game = SkimmoNetworkGameManager::Singleton();
    if (!game)
        return;
    game->LevelLoadedEvent.Subscribe(this, &LevelDresser::Dress);
    if (SceneObject* level = game->CurrentLevelObject())
        Dress(*level);
}

} // namespace pw

#include "moc_LevelDresser.cpp"
