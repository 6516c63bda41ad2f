/*
 * Draws a bird in weighted random steps: its name and rarity first, then for each part type a
 * rarity and a set that has such a part. Each part looks at the sets drawn before it, so the order
 * of the types affects the result.
 */
#include "Server/Game/Hatchery.h"

namespace pw::server {
namespace {

size_t DrawIndex(size_t count, std::mt19937_64& random) {
    // Both ends are inclusive, hence the - 1. A count of 0 would wrap around to a huge range, so
    // callers must pass a list that is not empty.
    return std::uniform_int_distribution<size_t>(0, count - 1)(random);
}

size_t DrawWeighted(std::span<const double> weights, std::mt19937_64& random) {
    return std::discrete_distribution<size_t>(weights.begin(), weights.end())(random);
}

rules::PartRarity DrawRarity(const RarityOdds& odds, std::mt19937_64& random) {
    return rules::PartRarities[DrawWeighted(odds, random)];
}

void AddPart(Bird& bird, rules::PartType type, rules::PartRarity rarity, const Content& content, const PartsPool& pool,
             std::mt19937_64& random) {
    std::vector<const PartDefinition*> candidates;
    std::vector<double> weights;
    for (const PartDefinition& part : content.Parts) {
        if (part.Type != type || part.Rarity != rarity)
            continue;
        // True when an earlier part of this bird came from the same set, which lets
        // MatchingSetWeight favour birds of one set.
        const bool matches = std::ranges::count(bird.SetIds, part.SetId) > 0;
        candidates.push_back(&part);
        // The weights multiply. With 3 for discovered and 2 for matching, a part that is both
        // weighs 6, against 1 for a part that is neither.
        weights.push_back((pool.IsOnlyDiscovered(part.Id) ? content.Hatching.DiscoveredPartWeight : 1) *
                          (matches ? content.Hatching.MatchingSetWeight : 1));
    }
    // The two lists run in parallel, and LoadPartSets guarantees at least one candidate.
    bird.SetId(type) = candidates[DrawWeighted(weights, random)]->SetId;
}

} // namespace

Bird DrawBird(const Content& content, const EggRecipe& egg, const PartsPool& pool, std::mt19937_64& random) {
    Bird bird{.Name = content.BirdNames[DrawIndex(content.BirdNames.size(), random)],
              .Rarity = DrawRarity(egg.BirdOdds, random)};
    const RarityOdds& partOdds = content.Hatching.PartOdds[static_cast<size_t>(bird.Rarity)];
    // Guarantees that the bird's rarity shows in at least one part; the others may reach it by
    // chance too.
    const rules::PartType showpiece = rules::PartTypes[DrawIndex(rules::PartTypes.size(), random)];
    for (const rules::PartType type : rules::PartTypes)
        AddPart(bird, type, type == showpiece ? bird.Rarity : DrawRarity(partOdds, random), content, pool, random);
    return bird;
}

} // namespace pw::server
