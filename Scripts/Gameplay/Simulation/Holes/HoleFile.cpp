/*
 * Reads the text of a hole file into a `HoleDraft`, has it laid out, and hands back a finished
 * definition that can be shared but not changed. The text is split into statements, and
 * `HoleReader` picks a method for each by its keyword. Those methods append to the draft, so the
 * order of the file decides terrain ids and the indices by which groups and portals are referred
 * to. While a group is open, `_group` stamps its index on every node and piece of terrain that is
 * read. Faults found while reading or laying out surface as one `HoleError` that names the hole
 * and, where known, the line.
 */
#include "Scripts/Gameplay/Simulation/Holes/HoleFile.h"

#include "Scripts/Gameplay/Simulation/Holes/HoleDraft.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleMotion.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleText.h"
#include "Scripts/Gameplay/Simulation/Holes/Outline.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace pw {
namespace {

template <class T>
using Named = std::pair<std::string_view, T>;

constexpr std::string_view Themes[] = {"meadow", "dunes", "frost", "cavern", "ember"};

// These words are also keywords of statements that paint a span. `ReadSpan` looks its own keyword
// up here without checking the result, so the span entries in `FixedKinds` must all be in this
// table.
constexpr Named<Surface> Surfaces[] = {{"plain", Surface::Plain},
                                       {"green", Surface::Green},
                                       {"sticky", Surface::Sticky},
                                       {"acid", Surface::Acid},
                                       {"sand", Surface::Sand}};

constexpr Named<IdeaKind> IdeaKinds[] = {{"sticky", IdeaKind::Sticky}, {"sand", IdeaKind::Sand},
                                         {"green", IdeaKind::Green},   {"shield", IdeaKind::Shield},
                                         {"magnet", IdeaKind::Magnet}, {"gravity", IdeaKind::Gravity},
                                         {"portal", IdeaKind::Portal}, {"moving", IdeaKind::Moving},
                                         {"saw", IdeaKind::Saw},       {"laser", IdeaKind::Laser}};

/// Pairs of portals take these in turn.
constexpr Named<Color> Colours[] = {{"purple", {0.7f, 0.42f, 1, 1}}, {"orange", {1, 0.6f, 0.2f, 1}},
                                    {"blue", {0.3f, 0.7f, 1, 1}},    {"pink", {1, 0.5f, 0.78f, 1}},
                                    {"yellow", {1, 0.87f, 0.3f, 1}}, {"green", {0.4f, 0.9f, 0.45f, 1}},
                                    {"red", {1, 0.23f, 0.31f, 1}},   {"white", {1, 1, 1, 1}}};

template <class T, size_t N>
std::optional<T> Lookup(const Named<T> (&table)[N], std::string_view name) {
    const auto found = std::ranges::find(table, name, &Named<T>::first);
    return found == std::end(table) ? std::nullopt : std::optional(found->second);
}

// Reads one word and fails with the full list of choices when the table lacks it. `Fail` throws,
// so nothing needs to be returned after it.
template <class T, size_t N>
T ReadNamed(HoleStatement& statement, const Named<T> (&table)[N], std::string_view what) {
    const std::string word = statement.Word(what);
    if (const auto value = Lookup(table, word))
        return *value;
    std::string choices;
    for (const auto& entry : table)
        choices += fmt::format("{}{}", choices.empty() ? "" : ", ", entry.first);
    statement.Fail(fmt::format("'{}' is not {}: choose from {}", word, what, choices));
}

// The colour may stand anywhere among a statement's options; none lets the caller choose a
// default.
std::optional<Color> ReadColour(HoleStatement& statement) {
    return statement.Find("colour") ? std::optional(ReadNamed(statement, Colours, "a colour")) : std::nullopt;
}

// A bare `50` leaves the height open, while `50,40` asks for the first floor under 40 at x = 50.
FloorSpot ReadFloorSpot(HoleStatement& statement) {
    if (!statement.NextIsPoint())
        return {statement.Line(), statement.Number("the place"), std::nullopt};
    const Vec2 point = statement.Point();
    return {statement.Line(), point.X, point.Y};
}

/// `top sticky`, `all acid`: marks the edges that face one way.
class SideSurfaces {
public:
    explicit SideSurfaces(HoleStatement& statement) {
        constexpr Named<Vec2> Sides[] = {
            {"all", {0, 0}}, {"top", {0, 1}}, {"bottom", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
        // Sides are taken in the order of the table, not of the file. As `all` comes first, `top
        // sticky all acid` still ends up sticky on top and acid elsewhere.
        for (const auto& [name, facing] : Sides) {
            if (statement.Find(name))
                _sides.emplace_back(facing, ReadNamed(statement, Surfaces, "a surface"));
        }
        // Goes back to the start, so that the caller can read the points or options that stood
        // before the sides.
        statement.Rewind();
    }

    /// The outline must be closed and counter-clockwise.
    void Paint(Outline& outline) const {
        for (const auto& [facing, surface] : _sides) {
            for (size_t edge = 0; edge < outline.size(); ++edge) {
                // The zero vector stands for every side. Otherwise an edge belongs to a side if it
                // faces within 45 degrees of it: one whose normal leans 30 degrees from straight
                // up scores 0.87 for the top and is painted, but at most 0.5 for the left or
                // right.
                if (facing == Vec2{} || Dot(OutwardNormal(outline, edge), facing) > 0.707f)
                    outline[edge].Edge = surface;
            }
        }
    }

private:
    std::vector<std::pair<Vec2, Surface>> _sides;
};

// Reads points with surfaces between them and samples the curve through them. In `0,10 sand 20,10
// 40,12` the stretch from 0 to 20 is sand and the rest is plain. `corners` gives a radius to the
// points that bring none of their own, so it has to be read before the first of them.
Outline ReadSpline(HoleStatement& statement, bool isClosed) {
    const auto corners = statement.Find("corners") ? std::optional(statement.Number("corners", 0)) : std::nullopt;
    statement.Rewind();

    std::vector<ControlPoint> points;
    while (!statement.AtEnd()) {
        if (!points.empty() && Lookup(Surfaces, statement.Peek())) {
            points.back().Edge = ReadNamed(statement, Surfaces, "a surface");
            continue;
        }
        const auto [point, radius] = statement.ControlPoint();
        if (!points.empty() && Distance(point, points.back().Point) < 0.5f)
            statement.Fail(fmt::format("{:g},{:g} is too near the point before it", point.X, point.Y));
        points.push_back({point, radius ? radius : corners});
    }

    // Three points are the fewest that enclose anything, and two the fewest that make a line.
    if (points.size() < (isClosed ? 3u : 2u))
        statement.Fail(fmt::format("needs at least {} points", isClosed ? 3 : 2));
    if (isClosed && Distance(points.front().Point, points.back().Point) < 0.5f)
        statement.Fail("the outline closes by itself: do not repeat the first point");
    // Closing a ground or ceiling adds the far sides behind the last point and in front of the
    // first, which works only if the line starts on the left.
    if (!isClosed && points.front().Point.X >= points.back().Point.X)
        statement.Fail("must run from left to right");
    // An open line has no edge after its last point, so a surface there would colour nothing the
    // file describes.
    if (!isClosed && points.back().Edge != Surface::Plain)
        statement.Fail("a surface must stand between two points");
    return SampleSpline(points, isClosed);
}

// The corners run counter-clockwise from the lower left, as `SideSurfaces` needs. A radius of half
// the size makes the corners meet, which is how a ball is made.
Outline RoundedBox(Vec2 size, float radius) {
    const float x = size.X / 2, y = size.Y / 2;
    const ControlPoint corners[] = {{{-x, -y}, radius}, {{x, -y}, radius}, {{x, y}, radius}, {{-x, y}, radius}};
    return SampleSpline(corners, true);
}

class HoleReader {
public:
    HoleDraft Read(std::string_view text) {
        for (HoleStatement& statement : SplitHoleText(text))
            ReadStatement(statement);
        // The draft is moved out, so a reader serves for one text.
        return std::move(_draft);
    }

private:
    // Finds the method by keyword, trying nodes that can move before those that cannot. Members of
    // a group come through here too. Since `group` itself is among the fixed kinds, a group inside
    // a group is refused.
    void ReadStatement(HoleStatement& statement) {
        using Fixed = void (HoleReader::*)(HoleStatement&);
        static constexpr Named<Fixed> FixedKinds[] = {
            {"theme", &HoleReader::ReadTheme},  {"bounds", &HoleReader::ReadBounds},
            {"ground", &HoleReader::ReadShell}, {"ceiling", &HoleReader::ReadShell},
            {"tee", &HoleReader::ReadTee},      {"cup", &HoleReader::ReadCup},
            {"ghost", &HoleReader::ReadCup},    {"water", &HoleReader::ReadWater},
            {"group", &HoleReader::ReadGroup},  {"plain", &HoleReader::ReadSpan},
            {"green", &HoleReader::ReadSpan},   {"sticky", &HoleReader::ReadSpan},
            {"acid", &HoleReader::ReadSpan},    {"sand", &HoleReader::ReadSpan},
            {"idea", &HoleReader::ReadIdea}};
        // These return the point that the node turns about when it has a motion of its own.
        using Movable = Vec2 (HoleReader::*)(HoleStatement&);
        static constexpr Named<Movable> MovableKinds[] = {
            {"island", &HoleReader::ReadIsland}, {"box", &HoleReader::ReadBox},
            {"ball", &HoleReader::ReadBall},     {"saw", &HoleReader::ReadSaw},
            {"laser", &HoleReader::ReadLaser},   {"gravity", &HoleReader::ReadGravity},
            {"magnet", &HoleReader::ReadMagnet}, {"portal", &HoleReader::ReadPortal},
            {"shield", &HoleReader::ReadShield}};

        if (const auto read = Lookup(MovableKinds, statement.Keyword())) {
            ReadMovable(statement, *read);
        } else if (const auto read = Lookup(FixedKinds, statement.Keyword())) {
            if (_group)
                statement.Fail("cannot be in a group");
            (this->**read)(statement);
        } else {
            statement.Fail("there is no such statement");
        }
        // Whatever no method has taken, such as a misspelt option, is a fault rather than being
        // silently ignored.
        statement.ExpectNothingLeft();
    }

    // A node with a motion of its own becomes a group with a single member. The pivot is known
    // only after the node has been read, yet the node must store its group while being read. So
    // `_group` is set to the index that the group is about to get, which holds because none of the
    // methods for movable nodes adds a group.
    void ReadMovable(HoleStatement& statement, Vec2 (HoleReader::*read)(HoleStatement&)) {
        auto motion = TakeMotion(statement);
        if (!motion) {
            (this->*read)(statement);
            return;
        }
        if (_group)
            statement.Fail("cannot have a motion of its own inside a group");
        _group = _hole.Groups.size();
        motion->Pivot = (this->*read)(statement);
        _hole.Groups.push_back(std::move(*motion));
        _group.reset();
    }

    // Unlike a lone moving node, a group states its pivot itself, so it can be added before its
    // members are read. They all store the same index, and clearing `_group` afterwards leaves
    // later statements fixed again.
    void ReadGroup(HoleStatement& statement) {
        auto motion = TakeMotion(statement);
        if (!motion || statement.Members.empty())
            statement.Fail("needs a motion, and members indented under it");
        motion->Pivot = statement.Point();
        _group = _hole.Groups.size();
        _hole.Groups.push_back(std::move(*motion));
        for (HoleStatement& member : statement.Members)
            ReadStatement(member);
        _group.reset();
    }

    void ReadTheme(HoleStatement& statement) {
        _hole.Theme = statement.Word("a name");
        if (std::ranges::find(Themes, _hole.Theme) == std::end(Themes))
            statement.Fail(fmt::format("choose from {}", fmt::join(Themes, ", ")));
    }

    // Any side may be left out. It then stays empty, and the layout works it out from the terrain.
    void ReadBounds(HoleStatement& statement) {
        const Named<std::optional<float>*> sides[] = {
            {"left", &_draft.Left}, {"right", &_draft.Right}, {"bottom", &_draft.Bottom}, {"top", &_draft.Top}};
        for (const auto& [name, side] : sides) {
            if (statement.Find(name))
                *side = statement.Number(name);
        }
    }

    // The id is the index plus one, and the line goes into a list that runs parallel to the
    // terrain, so pieces must be added only here. Position and size stay zero, as the layout sets
    // them once the outline is final.
    void AddTerrain(const HoleStatement& statement, TerrainKind kind, Outline outline) {
        const int id = static_cast<int>(_hole.Terrain.size()) + 1;
        _hole.Terrain.push_back({{{}, _group}, id, kind, {}, std::move(outline)});
        _draft.TerrainLines.push_back(statement.Line());
    }

    void ReadShell(HoleStatement& statement) {
        const auto kind = statement.Keyword() == "ground" ? TerrainKind::Ground : TerrainKind::Ceiling;
        AddTerrain(statement, kind, ReadSpline(statement, false));
    }

    // The sides are read first because the loop over the points runs to the end of the statement.
    // The outline is put into counter-clockwise order before painting, since outward normals
    // depend on it. Side surfaces go on last and so replace those given between points.
    Vec2 ReadIsland(HoleStatement& statement) {
        const SideSurfaces sides(statement);
        Outline outline = ReadSpline(statement, true);
        if (SignedArea(outline) < 0)
            Reverse(outline);
        sides.Paint(outline);

        const auto [left, right] = std::ranges::minmax(outline, {}, [](const OutlinePoint& p) { return p.Point.X; });
        const auto [low, high] = std::ranges::minmax(outline, {}, [](const OutlinePoint& p) { return p.Point.Y; });
        AddTerrain(statement, TerrainKind::Island, std::move(outline));
        // Returns the middle of the box around the island as its pivot: points from x = 10 to 30
        // and y = 4 to 8 give 20,6.
        return Vec2{left.Point.X + right.Point.X, low.Point.Y + high.Point.Y} / 2;
    }

    // The outline comes in around the origin. It is painted before it is turned, so sides are
    // those of the upright shape: with `top sticky angle 90` the sticky side ends up facing left.
    Vec2 AddShape(HoleStatement& statement, Vec2 centre, Outline outline) {
        SideSurfaces(statement).Paint(outline);
        const float angle = statement.Option("angle", 0, -360, 360);
        for (OutlinePoint& point : outline)
            point.Point = Affine::From(centre, angle).Point(point.Point);
        AddTerrain(statement, TerrainKind::Island, std::move(outline));
        return centre;
    }

    Vec2 ReadBox(HoleStatement& statement) {
        const Vec2 centre = statement.Point();
        const Vec2 size = statement.Size();
        return AddShape(statement, centre, RoundedBox(size, statement.Option("corners", 1.2f, 0, 500)));
    }

    Vec2 ReadBall(HoleStatement& statement) {
        const Vec2 centre = statement.Point();
        const float radius = statement.Number("the radius", 1, 200);
        return AddShape(statement, centre, RoundedBox({2 * radius, 2 * radius}, radius));
    }

    // A range from 40 to 60 becomes a spot at 50 with a half width of 10. The floor is looked for
    // under the middle alone, so that is the point that must lie over the floor to be painted.
    void ReadSpan(HoleStatement& statement) {
        const auto [left, right] = statement.Range();
        const auto below = statement.Accept("below") ? std::optional(statement.Number("the height")) : std::nullopt;
        const FloorSpot middle{statement.Line(), (left + right) / 2, below};
        _draft.Spans.push_back({middle, (right - left) / 2, *Lookup(Surfaces, statement.Keyword())});
    }

    void ReadIdea(HoleStatement& statement) {
        if (_hole.Idea)
            statement.Fail("a hole has one idea");
        IdeaDefinition idea{ReadNamed(statement, IdeaKinds, "a kind of gadget"), std::nullopt};
        // Whatever follows the kind must be a range of x; without one, the idea counts anywhere in
        // the hole.
        if (!statement.AtEnd())
            idea.Span = statement.Range();
        _hole.Idea = idea;
    }

    void ReadTee(HoleStatement& statement) {
        // The direction stays empty unless the file names one, and the layout then turns the bird
        // towards the real cup.
        HoleDraft::Tee tee{ReadFloorSpot(statement), std::nullopt};
        if (statement.Accept("left"))
            tee.FacesLeft = true;
        else if (statement.Accept("right"))
            tee.FacesLeft = false;
        _draft.Tees.push_back(tee);
    }

    void ReadCup(HoleStatement& statement) {
        // Both kinds of cup share this method and differ by keyword. A ghost gets a green of 4 on
        // each side in place of the usual 9.
        HoleDraft::Cup cup{ReadFloorSpot(statement), statement.Keyword() == "ghost"};
        if (cup.IsGhost)
            cup.GreenLeft = cup.GreenRight = 4;
        if (statement.Accept("green")) {
            cup.GreenLeft = statement.Number("the green's reach", 2);
            // `green 6` reaches 6 to both sides, while `green 6 12` reaches 6 to the left and 12
            // to the right.
            cup.GreenRight = statement.NextIsNumber() ? statement.Number("the green's reach", 2) : cup.GreenLeft;
        }
        _draft.Cups.push_back(cup);
    }

    void ReadWater(HoleStatement& statement) {
        // Braces evaluate from left to right, so the point is read before the search for a colour
        // moves on through the statement.
        _draft.Pools.push_back({statement.Line(), statement.Point(), ReadColour(statement)});
    }

    // Adds a node at the point that comes next, in the group being read, and claims that point as
    // one that must be within the bounds. The reference it returns lasts only until another node
    // goes into the same list. The claim is left at the back of the claims, where a caller can
    // still change it.
    template <class Definition>
    Definition& Place(std::vector<Definition>& nodes, HoleStatement& statement) {
        Definition& node = nodes.emplace_back();
        node.Position = statement.Point();
        node.Group = _group;
        _draft.Claims.push_back({statement.Line(), "the " + statement.Keyword(), node.Position, false});
        return node;
    }

    Vec2 ReadSaw(HoleStatement& statement) {
        SawDefinition& saw = Place(_hole.Saws, statement);
        saw.Radius = statement.Option("radius", saw.Radius, 1, 50);
        return saw.Position;
    }

    Vec2 ReadLaser(HoleStatement& statement) {
        LaserDefinition& laser = Place(_hole.Lasers, statement);
        // This relies on `Place` having just added the claim. The muzzle of a fixed laser must be
        // clear of fixed terrain; one that moves is not tested.
        _draft.Claims.back().NeedsAir = !_group;
        laser.Angle = statement.Direction();
        const Named<float*> times[] = {
            {"on", &laser.OnSeconds}, {"off", &laser.OffSeconds}, {"offset", &laser.OffsetSeconds}};
        // The times may come in any order, and those left out keep their defaults.
        for (const auto& [name, seconds] : times) {
            if (statement.Find(name))
                *seconds = statement.Seconds(0);
        }
        laser.Tint = ReadColour(statement).value_or(laser.Tint);
        return laser.Position;
    }

    Vec2 ReadGravity(HoleStatement& statement) {
        GravityFieldDefinition& field = Place(_hole.GravityFields, statement);
        field.Size = statement.Size();
        // Directions within about 41 degrees of the x axis count as sideways. A field seen as 10
        // wide and 30 high that pushes along x is stored as 30 across and 10 along.
        field.Angle = statement.Direction();
        // The file gives the size as it is seen, and a sideways field lies on its side.
        if (std::abs(std::cos(field.Angle * DegreesToRadians)) > 0.75f)
            std::swap(field.Size.X, field.Size.Y);
        field.Strength = static_cast<int>(statement.Option("strength", field.Strength, 0, 100));
        field.Tint = ReadColour(statement).value_or(field.Tint);
        return field.Position;
    }

    Vec2 ReadMagnet(HoleStatement& statement) {
        MagnetDefinition& magnet = Place(_hole.Magnets, statement);
        magnet.Radius = statement.Option("radius", magnet.Radius, 2, 100);
        magnet.Strength = statement.Option("strength", magnet.Strength, -100, 100);
        return magnet.Position;
    }

    // Reads both ends of a pair, written on either side of `to`, and links them by index. The
    // first end is added at index `first` and names the one after it, which does not exist yet;
    // the second points back.
    Vec2 ReadPortal(HoleStatement& statement) {
        const size_t first = _hole.Portals.size();
        const auto readEnd = [&](size_t linked) {
            PortalDefinition& portal = Place(_hole.Portals, statement);
            portal.Angle = statement.Direction();
            portal.Linked = linked;
            // The point 2.4 units out in the direction of the exit must be in bounds as well: a
            // portal at 10,5 with angle 0 claims 12.4,5.
            const Vec2 exit = Affine::From(portal.Position, portal.Angle).Point({2.4f, 0});
            _draft.Claims.push_back({statement.Line(), "the way out of the portal", exit, !_group});
        };
        readEnd(first + 1);
        if (!statement.Accept("to"))
            statement.Fail("expected 'to' and the other end");
        readEnd(first);
        // Only the first end rides with a group.
        _hole.Portals.back().Group.reset();

        const float radius = statement.Option("radius", PortalDefinition().Radius, 1, 50);
        // There are two portals to a pair, so the third pair starts at index 4 and takes colour 4
        // / 2 = 2, blue. After eight pairs the colours start over.
        const Color tint = ReadColour(statement).value_or(Colours[first / 2 % std::size(Colours)].second);
        for (PortalDefinition& portal : std::span(_hole.Portals).subspan(first)) {
            portal.Radius = radius;
            portal.Tint = tint;
        }
        // Looked up by index, since adding the second end may have moved the first in memory.
        return _hole.Portals[first].Position;
    }

    Vec2 ReadShield(HoleStatement& statement) {
        ShieldDefinition& shield = Place(_hole.Shields, statement);
        shield.Radius = statement.Option("radius", shield.Radius, 0.5f, 50);
        shield.Bounce = statement.Option("bounce", shield.Bounce, 0, 2);
        shield.Tint = ReadColour(statement).value_or(shield.Tint);
        return shield.Position;
    }

    HoleDraft _draft;
    // Must be declared after `_draft`, which it refers into.
    HoleDefinition& _hole = _draft.Hole;
    /// The group whose members are being read.
    std::optional<size_t> _group;
};

} // namespace

std::shared_ptr<const HoleDefinition> ParseHole(std::string name, std::string_view text) {
    try {
        auto hole = std::make_shared<HoleDefinition>(LayOutHole(HoleReader().Read(text)));
        // The name is moved only after reading and layout have succeeded, because the handler
        // below still needs it for its message.
        hole->Name = std::move(name);
        return hole;
    } catch (const HoleFault& fault) {
        const std::string where = fault.Line > 0 ? fmt::format(", line {}", fault.Line) : "";
        throw HoleError(fmt::format("Hole '{}'{}: {}", name, where, fault.Problem));
    }
}

// Names the hole after its folder and its file without the extension, so `coast/07.txt` becomes
// `coast-07`. Holes in different folders can thus share a file name.
std::shared_ptr<const HoleDefinition> LoadHole(const std::filesystem::path& file) {
    std::string name = fmt::format("{}-{}", file.parent_path().filename().string(), file.stem().string());
    std::ifstream stream(file);
    if (!stream)
        throw HoleError(fmt::format("Hole '{}': cannot read {}", name, file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    return ParseHole(std::move(name), text.str());
}

} // namespace pw
