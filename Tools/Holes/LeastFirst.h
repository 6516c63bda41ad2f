#pragma once

#include <cstddef>
#include <functional>
#include <queue>
#include <ranges>
#include <utility>
#include <vector>

namespace pw::holes {

/// Hands `take` up to `count` of `items` one by one, each time the one of least `score` of those left, and of equal
/// scores the earliest. Taking one may raise the scores of others, but never lowers any.
///
/// That is the order of a scan of all that are left for each one taken, in a heap: an entry whose score has risen
/// since it was pushed goes back with its new score, and the first that is up to date is the least, since every other
/// entry's score can only have risen since it was pushed.
template <std::ranges::random_access_range Items, typename Score, typename Take>
void TakeLeastFirst(Items& items, std::size_t count, Score score, Take take) {
    using Entry = std::pair<float, std::size_t>;
    std::vector<Entry> entries;
    entries.reserve(std::ranges::size(items));
    for (std::size_t index = 0; index < std::ranges::size(items); ++index)
        entries.emplace_back(score(items[index]), index);
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> heap(std::greater<>(), std::move(entries));
    for (std::size_t taken = 0; taken < count && !heap.empty();) {
        const auto [pushed, index] = heap.top();
        heap.pop();
        if (const float now = score(items[index]); now != pushed) {
            heap.emplace(now, index);
            continue;
        }
        take(items[index]);
        ++taken;
    }
}

} // namespace pw::holes
