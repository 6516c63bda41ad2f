#pragma once

#include <cstdint>
#include <string>

namespace pw::rules {

/// Ordered: a higher rank is a better one.
enum class SkimmoStarRankType : std::int32_t {
    None,
    Bronze,
    Silver,
    Gold,
    Super,
};

/// The most flaps that still earn each rank.
struct ParValues {
    int Superstar = 0;
    int Gold = 0;
    int Silver = 0;
    int Bronze = 0;

    static const ParValues DefaultValues;

    /// 0 for no rank.
    int Of(SkimmoStarRankType rank) const;

    std::string ToString() const;
    bool operator==(const ParValues&) const = default;
};

inline constexpr ParValues ParValues::DefaultValues{10, 20, 30, 40};

/// Without `includeSuper`, a superstar result counts as gold.
SkimmoStarRankType CalculateStarRank(const ParValues& pars, int flaps, bool includeSuper);

} // namespace pw::rules
