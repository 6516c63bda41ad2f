/*
 * Turns a flap count into a star rank by its par limits, and gives the limit that belongs to a
 * rank.
 */
#include "Scripts/Rules/StarRank.h"

#include <fmt/format.h>

#include <array>

namespace pw::rules {

int ParValues::Of(SkimmoStarRankType rank) const {
    // Indexed by the enum's value, so the order must stay that of `SkimmoStarRankType`. A value
    // outside it makes `at` throw.
    const std::array byRank{0, Bronze, Silver, Gold, Superstar};
    return byRank.at(static_cast<std::size_t>(rank));
}

std::string ParValues::ToString() const {
    return fmt::format("Superstar Par: {0} / Gold Par: {1} / Silver Par: {2} / Bronze Par: {3}", Superstar, Gold,
                       Silver, Bronze);
}

SkimmoStarRankType CalculateStarRank(const ParValues& pars, int flaps, bool includeSuper) {
    // The strictest limit is tested first, and each limit is inclusive: with the default pars, 20
    // flaps earn Gold, 21 Silver and 41 nothing.
    if (flaps <= pars.Superstar)
        return includeSuper ? SkimmoStarRankType::Super : SkimmoStarRankType::Gold;
    if (flaps <= pars.Gold)
        return SkimmoStarRankType::Gold;
    if (flaps <= pars.Silver)
        return SkimmoStarRankType::Silver;
    if (flaps <= pars.Bronze)
        return SkimmoStarRankType::Bronze;
    return SkimmoStarRankType::None;
}

} // namespace pw::rules
