#include "Tools/Holes/Framing.h"

#include "Platform/Core/Exception.h"
#include "Scripts/Gameplay/Presentation/Camera/TeeFraming.h"

#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace pw::holes {
namespace {

/// How far beyond the bounds' floor and top, together, the search for a clear first view goes.
constexpr int FurthestBounds = 40;

std::vector<std::string> ProblemsOf(const TeeSights& sights) {
    std::vector<std::string> problems;
    for (const float aspect : FramedAspects) {
        std::vector<float> sizes(OpeningViewSizes.begin(), OpeningViewSizes.end());
        sizes.push_back(TeeOffHalfHeight(sights, aspect, OpeningViewSizes[1]));
        for (const float size : sizes) {
            const TeeFrame frame = FrameTee(sights, aspect, size, TeeViewOffset);
            if (!frame.Covered.empty())
                problems.push_back(fmt::format("{} under the controls at {:.2f}:1, {} high",
                                               fmt::join(frame.Covered, " and "), aspect, 2 * size));
        }
    }
    return problems;
}

} // namespace

void VerifyFraming(const HoleDefinition& hole) {
    const TeeSights sights = TeeSights::Of(hole);
    const std::vector<std::string> problems = ProblemsOf(sights);
    if (problems.empty())
        return;

    // A view cannot pass the bounds, so that what lies near their floor, roof or walls stays near the screen's edges.
    // Moving the floor or the top of the sky out gives the view room to move it clear: the sky first, since a deeper
    // floor fills the view with rock.
    std::string remedy;
    for (int further = 1; further <= FurthestBounds && remedy.empty(); ++further) {
        for (int deeper = 0; deeper <= further && remedy.empty(); ++deeper) {
            TeeSights moved = sights;
            moved.Bounds.Min.Y -= static_cast<float>(deeper);
            moved.Bounds.Max.Y += static_cast<float>(further - deeper);
            if (!ProblemsOf(moved).empty())
                continue;
            remedy = fmt::format(" 'bounds{}{}' clears it.",
                                 deeper ? fmt::format(" bottom {}", std::floor(moved.Bounds.Min.Y)) : "",
                                 further > deeper ? fmt::format(" top {}", std::ceil(moved.Bounds.Max.Y)) : "");
        }
    }
    throw Exception(fmt::format("The first view shows the {}.{}", fmt::join(problems, "; the "), remedy));
}

} // namespace pw::holes
