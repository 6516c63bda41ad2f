#include "Scripts/Gameplay/Presentation/Camera/TeeFraming.h"

#include "Scripts/Gameplay/Simulation/Holes/HoleDefinition.h"
#include "Scripts/Gameplay/Simulation/Holes/Outline.h"

#include <algorithm>
#include <cmath>

namespace pw {
namespace {

/// Birds and nodes are drawn this far above where they are simulated.
constexpr Vec2 DrawnLift{0, 0.7f};
/// The screen is this many units high, whatever its aspect.
constexpr float ScreenUnits = 1080;
constexpr float OffsetStep = 0.05f;

/// The cup with its flag, from the notch's floor to the top of the pole, and from the cup's left side to the tip of the
/// flag that flies to its right (as `Cup.qml` draws them), and the bird, with a little room around each.
constexpr Rect CupArea{{-2.5f, -2.4f}, {7.5f, 13.4f}};
constexpr Vec2 BirdSize{3, 3};

Rect Around(Vec2 centre, float radius) {
    return Rect::Around(centre + DrawnLift, Vec2::All(2 * radius));
}

float DistanceTo(const Rect& area, Vec2 point) {
    const Vec2 nearest{std::clamp(point.X, area.Min.X, area.Max.X), std::clamp(point.Y, area.Min.Y, area.Max.Y)};
    return (nearest - point).Length();
}

std::vector<Rect> HazardsOf(const HoleDefinition& hole) {
    std::vector<Rect> hazards;
    for (const auto& saw : hole.Saws)
        hazards.push_back(Around(saw.Position, saw.Radius));
    for (const auto& laser : hole.Lasers)
        hazards.push_back(Around(laser.Position, 1.5f));
    for (const auto& magnet : hole.Magnets)
        hazards.push_back(Around(magnet.Position, 2));
    for (const auto& portal : hole.Portals)
        hazards.push_back(Around(portal.Position, portal.Radius));
    for (const auto& shield : hole.Shields)
        hazards.push_back(Around(shield.Position, shield.Radius));
    for (const auto& field : hole.GravityFields)
        hazards.push_back(Around(field.Position, 2));
    for (const auto& water : hole.Waters)
        hazards.push_back(Rect::Around(water.Position + Vec2(0, water.Size.Y), {std::min(water.Size.X, 6.f), 3}));
    for (const auto& piece : hole.Terrain) {
        const Outline& outline = piece.Outline;
        for (size_t edge = 0; edge < outline.size(); ++edge) {
            if (outline[edge].Edge == Surface::Acid)
                hazards.push_back(Around(piece.Position + (outline[edge].Point + EdgeEnd(outline, edge)) / 2, 1.5f));
        }
    }
    return hazards;
}

} // namespace

TeeSights TeeSights::Of(const HoleDefinition& hole) {
    TeeSights sights{.Tee = hole.Tee.Position + DrawnLift, .Bounds = hole.Bounds};
    sights.Sights.push_back({"tee", Rect::Around(sights.Tee, BirdSize)});
    const auto cup = std::ranges::find_if(hole.Cups, [](const CupDefinition& cup) { return !cup.IsGhost; });
    if (cup != hole.Cups.end())
        sights.Sights.push_back({"cup", {cup->Position + CupArea.Min, cup->Position + CupArea.Max}});
    const std::vector<Rect> hazards = HazardsOf(hole);
    const auto nearest = std::ranges::min_element(
        hazards, {}, [&](const Rect& hazard) { return DistanceTo(hazard, hole.Tee.Position); });
    if (nearest != hazards.end())
        sights.Sights.push_back({"first hazard", *nearest});
    for (const auto& laser : hole.Lasers)
        sights.Sights.push_back({"laser", Around(laser.Position, 1.5f)});
    return sights;
}

bool HudPart::Overlaps(const Rect& other) const {
    if (!Area.Overlaps(other))
        return false;
    if (!IsRound)
        return true;
    const Vec2 centre = Area.Center();
    return DistanceTo(other, centre) < Area.Width() / 2;
}

std::vector<HudPart> HudCover(float aspect) {
    const float width = ScreenUnits * aspect, middle = width / 2, top = ScreenUnits;
    constexpr float FlapRadius = 120;
    return {
        {Rect::Around({160, 150}, Vec2::All(2 * FlapRadius)), true},
        {Rect::Around({width - 160, 150}, Vec2::All(2 * FlapRadius)), true},
        // The controls at the top, each out to the edges beside it: what shows in the strip between a control and
        // the edge is squeezed against the edge, half under the control.
        {{{middle - 145, top - 155}, {middle + 145, top}}},       // the counter
        {{{middle - 105, top - 215}, {middle + 105, top - 150}}}, // the par below it
        {{{0, top - 185}, {195, top}}},                           // the hole's flag
        {{{width - 335, top - 170}, {width, top}}},               // restart and pause
    };
}

TeeFrame FrameTee(const TeeSights& sights, float aspect, float halfHeight, Vec2 preferred) {
    const Vec2 bounds = sights.Bounds.Size() / 2;
    halfHeight = std::min({halfHeight, bounds.Y, bounds.X / aspect});
    const Vec2 half{aspect * halfHeight, halfHeight};
    const std::vector<HudPart> cover = HudCover(aspect);
    const Rect screen{{0, 0}, {ScreenUnits * aspect, ScreenUnits}};

    // As the confiner holds the camera: within the bounds, or at their middle where the view is wider.
    const auto viewAt = [&](Vec2 offset) {
        const Vec2 wanted = sights.Tee - offset * half;
        const Vec2 room{std::max(bounds.X - half.X, 0.f), std::max(bounds.Y - half.Y, 0.f)};
        const Vec2 shift = wanted - sights.Bounds.Center();
        const Vec2 centre =
            sights.Bounds.Center() + Vec2{std::clamp(shift.X, -room.X, room.X), std::clamp(shift.Y, -room.Y, room.Y)};
        return Rect::Around(centre, half * 2);
    };
    const auto onScreen = [&](const Rect& view, const Rect& area) {
        const Vec2 size = view.Size();
        const auto toUnits = [&](Vec2 point) {
            return Vec2{(point.X - view.Min.X) / size.X * screen.Max.X, (point.Y - view.Min.Y) / size.Y * screen.Max.Y};
        };
        return Rect{toUnits(area.Min), toUnits(area.Max)};
    };

    // Of views that show as much, the one that looks towards the cup: centred between it and the tee, as far as the
    // camera can hold the bird off the middle. Held at the middle instead, a bird on a high tee sees sky, and one by
    // a wall sees rock, while the way to the cup runs off the screen.
    const auto cup = std::ranges::find(sights.Sights, std::string("cup"), &TeeSights::Sight::Name);
    if (cup != sights.Sights.end()) {
        const Vec2 lean = (sights.Tee - cup->Area.Center()) / 2;
        preferred = {std::clamp(preferred.X + lean.X / half.X, -TeeViewReach.X, TeeViewReach.X),
                     std::clamp(preferred.Y + lean.Y / half.Y, -TeeViewReach.Y, TeeViewReach.Y)};
    }

    struct Candidate {
        TeeFrame Frame;
        float Distance = 0;
    };
    std::optional<Candidate> best;
    const int across = static_cast<int>(std::floor(TeeViewReach.X / OffsetStep + 0.001f));
    const int upDown = static_cast<int>(std::floor(TeeViewReach.Y / OffsetStep + 0.001f));
    for (int i = -across; i <= across; ++i) {
        for (int j = -upDown; j <= upDown; ++j) {
            const Vec2 offset{i * OffsetStep, j * OffsetStep};
            const Rect view = viewAt(offset);
            Candidate candidate{.Frame = {.ScreenOffset = offset}, .Distance = (offset - preferred).Length()};
            for (size_t k = 0; k < sights.Sights.size(); ++k) {
                const auto& [name, area] = sights.Sights[k];
                const Rect shown = onScreen(view, area);
                const bool isWhollyIn = screen.Contains(shown.Min) && screen.Contains(shown.Max);
                if (!shown.Overlaps(screen) && k > 0)
                    continue;
                // The tee must be in view. Another sight may be cut by the edge, as long as no control covers it.
                const bool isCovered = (k == 0 && !isWhollyIn) || std::ranges::any_of(cover, [&](const HudPart& part) {
                                           return part.Overlaps(shown);
                                       });
                if (isCovered)
                    candidate.Frame.Covered.push_back(name);
                else if (isWhollyIn)
                    candidate.Frame.Shown.push_back(name);
            }
            const auto isBetter = [&](const Candidate& other) {
                if (candidate.Frame.Covered.size() != other.Frame.Covered.size())
                    return candidate.Frame.Covered.size() < other.Frame.Covered.size();
                if (candidate.Frame.Shown.size() != other.Frame.Shown.size())
                    return candidate.Frame.Shown.size() > other.Frame.Shown.size();
                return candidate.Distance < other.Distance;
            };
            if (!best || isBetter(*best))
                best = std::move(candidate);
        }
    }
    return best->Frame;
}

float TeeOffHalfHeight(const TeeSights& sights, float aspect, float authored) {
    constexpr float Step = 1;
    const Vec2 bounds = sights.Bounds.Size() / 2;
    const float reach = std::min({TeeOffReach, bounds.Y, bounds.X / aspect});
    // Where no size shows the cup, as the blend from the view of the flag pans to the tee the shot shows as much of
    // the way as it can, which is the most that it can draw back with the sights clear.
    float widest = authored;
    for (float size = authored; size <= reach; size += Step) {
        const TeeFrame frame = FrameTee(sights, aspect, size, TeeViewOffset);
        if (!frame.Covered.empty())
            continue;
        if (std::ranges::find(frame.Shown, std::string("cup")) != frame.Shown.end())
            return size;
        widest = size;
    }
    return widest;
}

} // namespace pw
