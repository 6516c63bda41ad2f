/*
 * Decorates one piece of terrain with signs, bubbles, drips, plants, hanging pictures and buried
 * finds. The planter first walks the outline and records evenly spaced spots, and each Add method
 * then strides through those spots and keeps the ones that pass its tests. All methods draw from
 * one random generator seeded by the piece, so a piece looks the same each time it is built, and a
 * change in the order or number of draws changes everything after it. Signs and finds reserve
 * their places in a shared list, which later methods respect.
 */
#include "Scripts/Gameplay/Presentation/Terrain/TerrainProps.h"

#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Scene/WorldObject.h"
#include "Scripts/Gameplay/Simulation/Holes/Outline.h"

#include <random>

namespace pw {

namespace {

/// Props stand at the back of the top face, so that birds roll past in front of them.
constexpr Vec2 BackOfTopFace{0, 1.05f};
constexpr float Step = 0.5f;
constexpr float LevelEnough = 0.88f;

// In the piece's own space. Neighbours in the list are one Step apart along the outline, so index
// offsets serve as distances: 2 spots are 1 unit.
struct Spot {
    Vec2 Point;
    Vec2 Normal;
    Surface Edge;
};

class PropPlanter {
public:
    PropPlanter(SceneObject& graphics, const TerrainDefinition& piece, const HoleDefinition& hole)
        : _graphics(graphics), _piece(piece), _hole(hole), _random(uint32_t(piece.Outline.size()) * 7919 + piece.Id) {
        const Outline& outline = piece.Outline;
        float along = 0;
        for (size_t edge = 0; edge < outline.size(); ++edge) {
            const Vec2 from = outline[edge].Point, run = EdgeEnd(outline, edge) - from;
            // The remainder carries over to the next edge, so corners do not upset the spacing. An
            // edge of 1.2 gets spots at 0, 0.5 and 1, and the next edge starts at 1.5 - 1.2 = 0.3.
            for (; along < run.Length(); along += Step)
                _spots.push_back({from + run.Normalized() * along, OutwardNormal(outline, edge), outline[edge].Edge});
            along -= run.Length();
        }
    }

    void AddAcid() {
        for (size_t i = 0; i < _spots.size(); ++i) {
            const Spot& spot = _spots[i];
            // Every eighth spot, so bubbles are 4 units apart along the outline.
            if (spot.Edge == Surface::Acid && i % 8 == 0 && spot.Normal.Y > 0 && IsInTheOpen(spot))
                Instantiate("World/AcidBubbles", &_graphics).SetLocalPosition(spot.Point);
            // Floors run from right to left, and the sign goes on the side from which the player comes.
            const int towardsTee = _hole.Tee.Position.X < spot.Point.X + _piece.Position.X ? 1 : -1;
            // Holds only where the acid stops on the tee's side, which gives a stretch of acid one
            // sign rather than one for each spot.
            if (!Turns() && spot.Edge == Surface::Acid && spot.Normal.Y > 0 && At(i, towardsTee).Edge != Surface::Acid)
                AddAcidSign(i, towardsTee);
        }
    }

    void AddDrips() {
        // Strides of 4 to 8 spots, 2 to 4 units. A piece that turns gets no drips, as the normals
        // are those of its unturned outline.
        for (size_t i = 0; i < _spots.size() && !Turns(); i += 4 + Pick(5)) {
            const Spot& spot = _spots[i];
            if (IsAll(i, 3, Surface::Sticky) && spot.Normal.Y < -0.93f && IsInTheOpen(spot))
                Add("Art/World/Nodes/Drip.svg", spot.Point + Vec2(0, 0.1f), float(32 + Pick(24)), -1).Pivot = {0.5f,
                                                                                                               0.92f};
        }
    }

    void AddHangers(const WorldTheme& theme) {
        for (size_t i = 0; i < _spots.size() && !Turns(); i += 6 + Pick(22)) {
            const Spot& spot = _spots[i];
            // Wants an underside: a normal within about 28 degrees of straight down.
            if (!IsAll(i, 3, Surface::Plain) || spot.Normal.Y > -LevelEnough || !IsInTheOpen(spot))
                continue;
            SpriteRenderer& hanger = Add(theme.Picture("Hanging"), spot.Point + Vec2(0, 0.6f), float(26 + Pick(14)), 0);
            hanger.SortingLayer = Renderer::Layer::BehindTerrain;
            hanger.Pivot = {0.5f, 1};
            hanger.FlipX = Pick(2) == 0;
        }
    }

    /// Curios lie deep in the ground, where there is nothing else to look at.
    void AddFinds() {
        constexpr std::array Finds{"Fossil", "Bone", "Jug", "LostBall"};
        constexpr float Room = 5;
        int kind = Pick(Finds.size());
        // Starts at random within the first 30 units of outline, then strides 30 to 54.5 units.
        // Pieces that belong to a group get no finds.
        for (size_t i = Pick(60); i < _spots.size() && !_piece.Group; i += 60 + Pick(50)) {
            const Vec2 point = _spots[i].Point - _spots[i].Normal * float(9 + Pick(10));
            const auto isNear = [&](const Spot& spot) { return Distance(spot.Point, point) < Room; };
            // The point is 9 to 18 units in from its spot, which on a thin piece comes out on the
            // other side. It must also keep 5 units from the outline and 20 from signs and other
            // finds.
            if (!Encloses(_piece.Outline, point) || std::ranges::any_of(_spots, isNear) || IsTaken(point, 4 * Room))
                continue;
            _taken.push_back(point);
            // The counter moves on only when a find is placed, so the kinds take turns without
            // gaps.
            const char* name = Finds[kind++ % Finds.size()];
            SpriteRenderer& find = Add(fmt::format("Art/World/Finds/{0}.svg", name), point, 24, -20);
            find.Pivot = {0.5f, 0.5f};
            find.Object().SetLocalRotation(float(Pick(80) - 40));
        }
    }

    void AddPlants(const WorldTheme& theme) {
        QStringList unused;
        for (size_t i = 0; i < _spots.size() && !Turns() && !theme.Props.empty(); i += 5 + Pick(18)) {
            if (!IsFree(i))
                continue;
            // Names are drawn without putting them back, so each entry of the list appears once
            // before the round starts again. An empty list must not get this far, as Pick would
            // divide by zero.
            if (unused.empty())
                unused = theme.Props;
            const QString name = unused.takeAt(Pick(int(unused.size())));
            // Ordered by kind, so that each kind is drawn in one go.
            const int order = -2 - int(theme.Props.indexOf(name));
            // The right side of an assignment is evaluated first, so the flip is drawn from the
            // generator before the size.
            Add(theme.Picture(name.toStdString()), _spots[i].Point + BackOfTopFace, float(21 + Pick(8)), order).FlipX =
                Pick(2) == 0;
        }
    }

private:
    void AddAcidSign(size_t shore, int direction) {
        // Tries spots from 2 to 11.5 units away from the acid. If none is free, there is no sign.
        for (int steps = 4; steps < 24; ++steps) {
            const Spot& spot = At(shore, steps * direction);
            // At wraps round the outline, so the real index is recovered from the address.
            if (!IsFree(&spot - _spots.data()))
                continue;
            Add("Art/World/Nodes/AcidSign.svg", spot.Point + BackOfTopFace, 30, -1);
            _taken.push_back(spot.Point);
            return;
        }
    }

    bool IsTaken(Vec2 point, float room) const {
        return std::ranges::any_of(_taken, [&](Vec2 other) { return Distance(other, point) < room; });
    }

    int Pick(int count) { return int(_random() % uint32_t(count)); }
    bool Turns() const { return _piece.Group && !_hole.Groups[*_piece.Group].Turns.empty(); }

    const Spot& At(size_t index, int offset) const {
        const auto count = std::ssize(_spots);
        // The second remainder handles negative offsets: with 10 spots, -1 becomes 9. There must
        // be at least one spot.
        return _spots[((std::ptrdiff_t(index) + offset) % count + count) % count];
    }

    bool IsAll(size_t index, int reach, Surface surface) const {
        // Samples three spots only; a different surface between them goes unnoticed.
        return At(index, -reach).Edge == surface && At(index, 0).Edge == surface && At(index, reach).Edge == surface;
    }

    /// Within the hole, and neither under water nor against other ground.
    bool IsInTheOpen(const Spot& spot) const {
        const Vec2 point = _piece.Position + spot.Point;
        const auto covers = [&](const TerrainDefinition& other) {
            // Outlines are relative to their piece. The probes lie 0.5 and 4 units out along the
            // normal, and the piece itself is tested too, so a spot facing its own low ceiling is
            // refused.
            const Vec2 local = point - other.Position;
            return Encloses(other.Outline, local + spot.Normal * 0.5f) ||
                   Encloses(other.Outline, local + spot.Normal * 4);
        };
        const auto floods = [&](const WaterDefinition& water) {
            // A water's position is the middle of its bottom edge: at height 0 and 4 high it
            // covers 0 to 4, and -0.5 to 4.5 with the margin.
            return Rect::Around(water.Position + Vec2(0, water.Size.Y / 2), water.Size).Grown(0.5f).Contains(point);
        };
        return _hole.Bounds.Contains(point) && std::ranges::none_of(_hole.Waters, floods) &&
               std::ranges::none_of(_hole.Terrain, covers);
    }

    /// Level, plain, and clear of everything that matters to the player.
    bool IsFree(size_t index) const {
        const Spot& spot = _spots[index];
        const Vec2 point = _piece.Position + spot.Point;
        const auto isClearOf = [&](const auto&... lists) {
            const auto isNear = [&](const NodePlacement& node) { return Distance(node.Position, point) < 6; };
            return (std::ranges::none_of(lists, isNear) && ...);
        };
        // The normals are tested 1 unit to either side, so that a plant does not stand at a corner
        // or on a bump.
        return IsAll(index, 2, Surface::Plain) && At(index, -2).Normal.Y > LevelEnough &&
               At(index, 2).Normal.Y > LevelEnough && Distance(_hole.Tee.Position, point) > 8 &&
               isClearOf(_hole.Cups, _hole.Saws, _hole.Lasers, _hole.Portals, _hole.Shields, _hole.Magnets) &&
               !IsTaken(spot.Point, 3) && IsInTheOpen(spot);
    }

    SpriteRenderer& Add(const std::string& picture, Vec2 position, float pixelsPerUnit, int order) {
        SceneObject& object = WorldObject::Create("Prop", &_graphics);
        object.SetLocalPosition(position);
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetTexture(picture);
        sprite.PixelsPerUnit = pixelsPerUnit;
        sprite.Pivot = {0.5f, 0.05f};
        // Shifts all props behind order 0 while keeping their order among themselves: a plant of
        // the theme's second kind passes -3 and gets -13. Callers may still change the returned
        // sprite.
        sprite.SortingOrder = order - 10;
        sprite.IsStill = true;
        return sprite;
    }

    SceneObject& _graphics;
    const TerrainDefinition& _piece;
    const HoleDefinition& _hole;
    std::mt19937 _random;
    std::vector<Spot> _spots;
    /// Where signs and finds are.
    std::vector<Vec2> _taken;
};

} // namespace

void AddTerrainProps(SceneObject& graphics, const TerrainDefinition& piece, const HoleDefinition& hole,
                     const WorldTheme& theme) {
    PropPlanter planter(graphics, piece, hole);
    // Signs come first, so that plants keep 3 units clear of them and finds 20.
    planter.AddAcid();
    planter.AddDrips();
    planter.AddPlants(theme);
    planter.AddHangers(theme);
    planter.AddFinds();
}

} // namespace pw
