#pragma once

#include "Platform/Core/Math.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pw {

struct HoleDefinition;

/// What a player must see clear of the controls when a hole opens, in the world's units, as drawn.
struct TeeSights {
    struct Sight {
        std::string Name;
        Rect Area;
    };

    /// The bird on the tee, which the camera follows.
    Vec2 Tee;
    /// The tee first, then the cup, the hazard nearest the tee and the muzzle of every laser, whose beam is
    /// often strung along the top of the view.
    std::vector<Sight> Sights;
    Rect Bounds;

    static TeeSights Of(const HoleDefinition& hole);
};

/// The half heights of the views that a hole opens with: the nearest zoom, the tee-off shot and the farthest zoom.
inline constexpr std::array OpeningViewSizes{15.f, 36.25f, 100.f};
/// Where the views that follow the bird hold it, as a share of half the view from the middle; `GameView.qml` sets the
/// same.
inline constexpr Vec2 TeeViewOffset{0, -0.2f};
/// How far from the middle those views can hold the bird, as a share of half the view: a camera pulls it back within
/// its soft zone, which `GameView.qml` sets no smaller than this.
inline constexpr Vec2 TeeViewReach{0.7f, 0.6f};
/// The aspects of the screens that holes are framed for: 16:9, 4:3 and 21:9.
inline constexpr std::array FramedAspects{16.f / 9, 4.f / 3, 21.f / 9};

/// A part of the screen that the heads-up display covers, in units from the bottom left of a screen 1080 high.
struct HudPart {
    Rect Area;
    /// A disc inside the area.
    bool IsRound = false;

    bool Overlaps(const Rect& other) const;
};

/// What the heads-up display covers on a screen of this aspect: the flap buttons, the flap counter with the par, and
/// the buttons in the top corners, the controls at the top with the strips between them and the screen's edges.
std::vector<HudPart> HudCover(float aspect);

struct TeeFrame {
    /// For the camera that follows the bird on the tee.
    Vec2 ScreenOffset;
    /// The sights that the view shows whole, and those that no offset could keep clear of the controls.
    std::vector<std::string> Shown;
    std::vector<std::string> Covered;
};

/// The half height of the tee-off shot, which comes between the view of the flag and the player's own: the authored
/// size, or as much more, up to `TeeOffReach`, as shows the cup with the tee, all clear of the controls. Where the
/// bounds or the reach leave no size that shows the cup, the largest that keeps the sights clear, so that the shot
/// takes in as much of the way as it can.
float TeeOffHalfHeight(const TeeSights& sights, float aspect, float authored);
/// How far the tee-off shot draws back to take in the cup: twice the default view, the bird some 23 pixels tall.
inline constexpr float TeeOffReach = 72;

/// The view whose size is `halfHeight`, held within the bounds, that keeps every sight that it shows clear of the
/// controls: with the tee in it, as many sights as it can show, and as near `preferred` as it can be once that is
/// leaned towards the cup, so that the view is centred between the tee and the cup where the camera can hold it.
TeeFrame FrameTee(const TeeSights& sights, float aspect, float halfHeight, Vec2 preferred);

} // namespace pw
