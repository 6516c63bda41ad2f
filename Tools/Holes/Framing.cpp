#include "Tools/Holes/Framing.h"

#include "Platform/Core/Exception.h"
#include "Scripts/Gameplay/Presentation/Camera/TeeFraming.h"

#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace pw::holes {
namespace {

/// How much lower than the bounds' floor the search for a clear first view goes.
constexpr int DeepestFloor = 40;

std::vector<std::string> ProblemsOf(const TeeSights& sights) {
    std::vector<std::string> problems;
    for (const float aspect : FramedAspects) {
        for (const float size : OpeningViewSizes) {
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

    // A view cannot pass the bounds, so that what lies near their floor and walls stays near the screen's corners. A
    // deeper floor lets the view sink and lifts them clear of the flap buttons.
    std::string remedy;
    for (int deeper = 1; deeper <= DeepestFloor && remedy.empty(); ++deeper) {
        TeeSights lowered = sights;
        lowered.Bounds.Min.Y -= static_cast<float>(deeper);
        if (ProblemsOf(lowered).empty())
            remedy = fmt::format(" 'bounds bottom {}' clears it.", std::floor(lowered.Bounds.Min.Y));
    }
    throw Exception(fmt::format("The first view shows the {}.{}", fmt::join(problems, "; the "), remedy));
}

} // namespace pw::holes
