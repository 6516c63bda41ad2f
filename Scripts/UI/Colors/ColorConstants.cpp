/*
 * Maps a star rank to the colour and gradient of its text. SetupLabelRank applies both at once.
 */
#include "Scripts/UI/Colors/ColorConstants.h"

namespace pw::ColorConstants {

using rules::SkimmoStarRankType;

Color GetStarRankColor(SkimmoStarRankType starRank) {
    switch (starRank) {
    case SkimmoStarRankType::None:
    case SkimmoStarRankType::Super: return Color::White();
    case SkimmoStarRankType::Bronze: return BronzeRank;
    case SkimmoStarRankType::Silver: return SilverRank;
    case SkimmoStarRankType::Gold: return GoldRank;
    }
    // Reached only by a number that is none of the enum's values, such as one cast from bad data.
    throw ArgumentOutOfRangeException(fmt::format("Star Rank '{0}' not in switch statement", int(starRank)),
                                      "starRank");
}

std::optional<TextGradient> GetStarRankGradient(SkimmoStarRankType starRank) {
    return starRank == SkimmoStarRankType::Super ? std::optional(SuperstarRankGradient) : std::nullopt;
}

void SetupLabelRank(Label& label, SkimmoStarRankType rank) {
    label.SetColor(GetStarRankColor(rank));
    // Set for every rank, so that a label going from Super to Gold is passed an empty gradient
    // too.
    label.SetGradient(GetStarRankGradient(rank));
}

} // namespace pw::ColorConstants
