/*
 * Turns a loaded level, which holds the simulated nodes, into something to look at. LevelDresser
 * waits for levels and hands each one to a short-lived Dresser, which adds the scenery, the chasms
 * and the tee from the hole's definition and then goes through the nodes by type. Most looks are
 * instantiated from templates under the node's graphics object and then given the node's size,
 * strength or colour. The hole's theme supplies the pictures and most of the colours of the
 * ground.
 */
#include "Scripts/Gameplay/Presentation/Nodes/LevelDresser.h"

#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/WorldView.h"
#include "Scripts/Gameplay/Presentation/Nodes/BorderNode.h"
#include "Scripts/Gameplay/Presentation/Nodes/FlagRenderer.h"
#include "Scripts/Gameplay/Presentation/Nodes/LaserRenderer.h"
#include "Scripts/Gameplay/Presentation/Nodes/MagnetAudioAdjuster.h"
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
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"

#include <numeric>

namespace pw {

PW_QML_TYPE(LevelDresser)

namespace {

Color WithAlpha(Color color, float alpha) {
    return {color.R, color.G, color.B, alpha};
}

// Holds only references to the level, its definition and the theme, so it must not outlive them;
// it is made for a single Run.
class Dresser {
public:
    Dresser(SceneObject& level, const HoleDefinition& hole)
        : _level(level), _hole(hole), _theme(WorldTheme::Find(hole.Theme)) {}

    void Run() {
        // The sum of the name's characters gives a hole the same outlook each time it is loaded:
        // "AB" gives 65 + 66 = 131.
        const int outlook = std::accumulate(_hole.Name.begin(), _hole.Name.end(), 0);
        AddScenery(WorldObject::Create("Scenery", &_level), _theme, RestingView(), outlook, Skyline(_hole));
        AddChasms();
        AddTee();
        DressAll<TerrainNode, FlagComponent, WaterHazardNode, KillSawNode, LaserNode, GravityFieldNode, MagnetFieldNode,
                 PortalNode, ShieldNode, TranslationComponent, RotationComponent>();
    }

private:
    // The fold visits the types in the order in which they are listed, and overloading picks the
    // Dress for each. A new type in the list needs an overload of its own.
    template <class... Nodes>
    void DressAll() {
        (std::ranges::for_each(_level.GetComponentsInChildren<Nodes>(), [this](Nodes* node) { Dress(*node); }), ...);
    }

    // Requires a LevelNode beside the component, whose graphics object then carries the look.
    static SceneObject& GraphicsOf(const Component& node) { return *node.Require<LevelNode>().GraphicsObject; }

    template <class Look>
    static Look& Hang(const Template& look, const Component& node) {
        return Instantiate<Look>(look, &GraphicsOf(node));
    }

    /// Where the camera spends most of its time, as far as the tee and the cup tell.
    Vec2 RestingView() const {
        // Without a cup the tee stands in for it, and the height below is then simply the tee's.
        const Vec2 cup = _hole.Cups.empty() ? _hole.Tee.Position : _hole.Cups.front().Position;
        // This is 35% of the way up from the lower of the two to the higher. With the tee at 10
        // and the cup at 30 it is 17, and 12 more makes 29; if the bounds start at 0, the minimum
        // of 34 wins.
        const float height = Lerp(std::min(_hole.Tee.Position.Y, cup.Y), std::max(_hole.Tee.Position.Y, cup.Y), 0.35f);
        return {_hole.Bounds.Center().X, std::max(height + 12, _hole.Bounds.Min.Y + 34)};
    }

    /// Walls in a hole that has a roof from end to end.
    void AddCaveBorders(TerrainRenderer& roof) {
        using enum BorderNode::BorderSide;
        const Rect inner = _hole.Bounds.Grown(BorderNode::TERRAIN_PADDING_AND_GLOW_WIDTH / 2);
        const Rect outer = inner.Grown(BorderNode::CAVE_NODE_PADDING_WIDTH);
        // The left and right walls run the full outer height and take the corners, while the top
        // and bottom fill only the span between them, so no two walls overlap.
        const std::pair<BorderNode::BorderSide, Rect> borders[] = {
            {LEFT, {outer.Min, {inner.Min.X, outer.Max.Y}}},
            {RIGHT, {{inner.Max.X, outer.Min.Y}, outer.Max}},
            {TOP, {{inner.Min.X, inner.Max.Y}, {inner.Max.X, outer.Max.Y}}},
            {BOTTOM, {{inner.Min.X, outer.Min.Y}, {inner.Max.X, inner.Min.Y}}}};
        for (const auto& [side, area] : borders) {
            SceneObject& border = Instantiate("World/CaveBorder", &_level);
            border.SetLocalPosition(area.Center());
            border.Require<SpriteRenderer>().SetTexture(_theme.Picture("Ground"));
            border.Require<SpriteRenderer>().SetSize(area.Size());
            // Added after the texture is set, because BorderNode reads the sprite's native size
            // when it starts. It also reads the size of the roof's terrain.
            border.AddComponent<BorderNode>(side, roof);
        }
    }

    /// Darkens the gaps in the ground, where the scenery would otherwise look like somewhere to land.
    void AddChasms() {
        constexpr float Height = 26, Overlap = 14, Step = 2;
        const float floor = _hole.Bounds.Min.Y;
        // A column is open if no piece encloses the point one unit above the bottom of the bounds.
        // Pieces that belong to a group do not count as ground. Outlines are relative to their
        // piece, hence the subtraction.
        const auto isOpen = [&](float x) {
            return std::ranges::none_of(_hole.Terrain, [&](const TerrainDefinition& piece) {
                return !piece.Group && Encloses(piece.Outline, Vec2(x, floor + 1) - piece.Position);
            });
        };
        std::vector<std::pair<float, float>> gaps;
        for (float x = _hole.Bounds.Min.X + 1; x < _hole.Bounds.Max.X; x += Step) {
            if (!isOpen(x))
                continue;
            // Each open sample reaches 14 to both sides, and samples whose reaches meet share one
            // gap. Open samples from 21 to 31 make a single gap from 7 to 45. Without the merging,
            // translucent strips would lie over one another and darken the overlap twice.
            if (gaps.empty() || x - Overlap > gaps.back().second)
                gaps.emplace_back(x - Overlap, x);
            // This also completes a gap that was just added, whose right end was only x until now.
            gaps.back().second = x + Overlap;
        }

        auto& shade = WorldObject::Create("Chasms", &_level).AddComponent<MeshRenderer>();
        shade.SetShader("Render/Flat");
        shade.SortingLayer = Renderer::Layer::BehindTerrain;
        shade.SortingOrder = -100;
        shade.IsStill = true;
        for (const auto& [left, right] : gaps) {
            // The strip is joined from this gap's own first vertex, so that it is not connected to
            // the gap before it.
            const size_t first = shade.Geometry.Vertices.size();
            // Steps of an eighth are exact in a float, so the loop does reach 1, where the shade
            // has faded out. The strip runs from 6.5 below the floor to 26 above it.
            for (float rise = -0.25f; rise <= 1; rise += 0.125f) {
                // The shade is full at the floor and a quarter as strong halfway up, as (1 - 0.5)
                // squared is 0.25. Below the floor the square exceeds 1, so it is capped.
                const Color color = WithAlpha(_theme.Chasm, std::min((1 - rise) * (1 - rise), 1.f));
                shade.Geometry.Vertices.push_back({{left, floor + rise * Height}, {}, color});
                shade.Geometry.Vertices.push_back({{right, floor + rise * Height}, {}, color});
            }
            shade.Geometry.JoinStrip(first);
        }
    }

    void AddTee() {
        SceneObject& tee = Instantiate("World/Tee", _level.Require<LevelManager>().TeeBox);
        // The tee is mirrored before the sign's position is read, since the flip carries the sign
        // to the other side and the ground has to be checked there.
        tee.SetLocalScale({_hole.Tee.FacesLeft ? -1.f : 1.f, 1});

        // The sign stands behind the tee, if there is level ground for it.
        SceneObject& sign = *tee.FindChild("Sign");
        // The sign's own X, at the height of the ground on which the tee stands.
        const Vec2 foot{sign.Position().X, _hole.Tee.Position.Y - TeeDefinition::Height};
        sign.SetActive(std::ranges::any_of(_hole.Terrain, [&](const TerrainDefinition& piece) {
            const Vec2 local = foot - piece.Position, slack{0, 0.6f};
            // The ground is level if one piece encloses the point 0.6 below the foot but not the
            // point 0.6 above it. With the foot at 10, a surface at 10 passes; one at 11 encloses
            // both points and one at 9 encloses neither, so the sign is hidden.
            return Encloses(piece.Outline, local - slack) && !Encloses(piece.Outline, local + slack);
        }));
    }

    void Dress(TerrainNode& node) {
        auto& terrain = GraphicsOf(node).AddComponent<TerrainRenderer>(node);
        const TerrainDefinition& piece = node.Definition();
        // Saws come between: in front of the pieces that carry them, and sunk into fixed ones.
        terrain.SortingOrder = node.DoesMove() ? -2 : 0;
        // The group is an optional index into the hole's groups, so it is tested before it is
        // used; a piece without one does not turn.
        terrain.Turns = piece.Group && !_hole.Groups[*piece.Group].Turns.empty();
        terrain.TileSprite = Texture::Load(_theme.Picture("Ground"));
        terrain.GreenSprite = Texture::Load("Art/World/Nodes/Green.svg");
        terrain.DepthColor = _theme.Top;
        terrain.LipColor = _theme.Lip;
        terrain.OutlineColor = _theme.Ink;
        terrain.Glows = {{{WithAlpha(_theme.Rim, 0.3f), 0.9f, 1},
                          {WithAlpha(_theme.Rim, 0.2f), 3.8f, 1},
                          {WithAlpha(_theme.Rim, 0.16f), 6, 1}}};
        for (const WaterDefinition& water : _hole.Waters) {
            // Ponds are given relative to the piece. Water of size 10 by 4 at (20, 5) over a piece
            // at (15, 0) has its bed at (5, 5) and its middle at (5, 7), before the rectangle is
            // grown a little.
            const Vec2 bed = water.Position - piece.Position;
            if (!piece.Group)
                terrain.Ponds.push_back(Rect::Around(bed + Vec2(0, water.Size.Y / 2), water.Size).Grown(0.6f));
        }
        AddTerrainProps(GraphicsOf(node), piece, _hole, _theme);
        // Only a ceiling at least as wide as the bounds makes the hole a cave, and its renderer is
        // the one to which the borders are fitted.
        if (piece.Kind == TerrainKind::Ceiling && piece.Size.X >= _hole.Bounds.Width())
            AddCaveBorders(terrain);
    }

    void Dress(FlagComponent& flag) {
        SceneObject& cup = Instantiate(flag.IsGhostHole ? "World/GhostCup" : "World/Cup", &GraphicsOf(flag));
        // Both cup templates need a FlagRenderer among their children, as the result is used
        // without a check.
        cup.GetComponentInChildren<FlagRenderer>()->UpdateFlagMaterialProperties(flag.IsGhostHole);
        // The flag of a cup near the right wall flies to the left, to stay in view.
        if (_hole.Bounds.Max.X - cup.Position().X < 8)
            cup.SetLocalScale({-1, 1});
    }

    void Dress(WaterHazardNode& water) {
        // The renderer sits on the water's own object and not on its graphics object. The water's
        // own tint comes before the theme's colour.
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
        auto& look = Hang<MagnetLook>("World/Magnet", magnet);
        look.SetField(magnet.Radius(), magnet.Strength);
        // The magnet's template has to carry a MagnetAudioAdjuster, which is fitted to the node
        // along with the look.
        look.Require<MagnetAudioAdjuster>().FitTo(magnet);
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
        // A reference to the line's own points, so that what is added below extends the rail
        // itself.
        std::vector<Vec2>& stops = rail.Require<LineRenderer>().Points;
        stops = {translation.InitialPosition};
        for (const TranslationAction& action : translation.Actions) {
            // A delay goes nowhere, and a move to the place just reached would add a segment of no
            // length and a second stop on the same spot. From (0, 0), a delay and moves to (4, 0),
            // (4, 0) and (4, 6) leave three stops.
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
        // Taken before the pivot is added below, so that the pivot does not count as one of the
        // parts that it carries.
        const std::vector<SceneObject*> carried = graphics.Children();
        SceneObject& pivot = Instantiate("World/Pivot", &graphics);
        const GradientStripGeometry arm(0.45f, {{{0, Color::Rgb(0x59607e)}, {1, Color::Rgb(0x8f9ab8)}}});
        for (const SceneObject* part : carried) {
            // A part less than 2 units from the centre gets no arm.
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

// A level without a manager or a definition is left as it is.
void LevelDresser::Dress(SceneObject& level) {
    const LevelManager* manager = level.GetComponent<LevelManager>();
    if (!manager || !manager->Definition())
        return;
    Dresser(level, *manager->Definition()).Run();
    WorldView::WarmUp();
    // Making the hole and drawing it for the first time each take most of a frame: behind the cover, its nodes are
    // made in this frame and drawn, with their textures and shaders, in the next.
    TransitionManager::DrawWorldInNextFrame();
}

// Subscribes for the levels to come and then dresses the one that is already there, whose event
// may have been raised before this component started. Without a game manager it does nothing.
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
