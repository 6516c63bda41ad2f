#include "Tools/Holes/Solver.h"

#include "Tools/Holes/FlapMap.h"
#include "Tools/Holes/LeastFirst.h"

#include <map>
#include <random>

namespace pw::holes {
namespace {

using enum FlapInput::State;

constexpr int MostFlaps = 24;
constexpr int MovesPerBird = 12;
constexpr int LongestMove = 330;
constexpr int LongestWaitOnTee = 300;
/// Near misses are tried again with slightly other timing, since a cup is a small thing to hit by chance.
constexpr int NearMissesRetried = 8;
constexpr int RetriesPerNearMiss = 14;
constexpr float NearMissDistance = 9;
constexpr size_t WaysCompared = 10;
constexpr size_t SwishSeekers = 6;
constexpr int RetriesPerSwishSeeker = 30;
/// Of the moves of one bird, how many are remembered so that they need not be flown again: all of them, but in a round
/// of few birds, as on the tee, where each tries thousands.
constexpr std::size_t MovesRemembered = 1000;

/// A beam search by flaps. Each round, every kept bird tries some moves, and a move is one flap with what the fingers
/// do after it. Any moment along a move is a place to flap from next; the most promising of those are kept.
class Search {
public:
    Search(const std::shared_ptr<const HoleDefinition>& hole, Ending goal, SearchOptions options)
        : _flight(hole),
          _tee(_flight.Save()),
          _goal(goal),
          _cup(hole->Cups.at(goal == Ending::Cup ? 0 : 1).Position),
          _map(*hole, _cup),
          _isTimed(!hole->Groups.empty() || !hole->Lasers.empty()),
          _width(options.Width),
          _toBeat(options.ScoreToBeat),
          _random(options.Seed) {}

    /// The ways with the lowest score, those that use the hole's idea and then the most forgiving first.
    std::vector<Way> Run() {
        std::vector<Bird> birds{{_tee}};
        // A round adds one press, and a swish into the cup takes one off: a round can still beat a way of one flap
        // less.
        for (int flap = 1; flap <= MostFlaps && flap - 1 < std::min(BestScore(), _toBeat) && !birds.empty(); ++flap) {
            const int moves = std::max(MovesPerBird, _width * MovesPerBird / static_cast<int>(birds.size()) / 2);
            for (const Bird& bird : birds) {
                for (int move = 0; move < moves; ++move)
                    Try(bird, RandomMove(bird));
                _flown.clear();
            }
            RetryNearMisses();
            SeekSwishes();
            birds = TakeMostPromising();
        }
        return Rank();
    }

private:
    struct Bird {
        HeadlessHost::Snapshot State;
        Way WayHere;
        Vec2 Position;
        float FlapsLeft = 0;
    };

    struct NearMiss {
        const Bird* From;
        Way Move;
        float Distance;
    };

    /// A way into the goal, with the move that ended it from a bird of this round.
    struct Found {
        Way WayThere;
        int Score;
        const Bird* From;
        Way LastMove;
    };

    using Bucket = std::array<int, 4>;

    /// A moment of a move that `Consider` weighed, before the luck that it adds.
    struct Place {
        Bucket At;
        HeadlessHost::Snapshot State;
        Way WayHere;
        Vec2 Position;
        float MapFlapsLeft;
        float TimeCost;
    };

    /// What a move from a bird came to. A move is often tried again from the same bird, most of all the plain hold of
    /// one button, and is not flown again: a restored world flies the same.
    struct Flown {
        std::vector<Place> Places;
        std::optional<std::pair<Way, int>> WayThereAndScore;
        float Nearest = NearMissDistance;
    };

    struct ByStrokes {
        bool operator()(const Way& a, const Way& b) const {
            const auto key = [](const Stroke& stroke) { return std::pair(stroke.Buttons, stroke.Ticks); };
            return std::ranges::lexicographical_compare(a, b, {}, key, key);
        }
    };

    int Between(int low, int high) { return low + static_cast<int>(_random() % (high - low + 1)); }

    Way RandomMove(const Bird& bird) {
        const bool isOnTee = bird.WayHere.empty();
        const auto isRightBetter = [&] {
            return _map.FlapsLeft(bird.Position, {8, 6}) <= _map.FlapsLeft(bird.Position, {-8, 6});
        };
        const bool goesRight = isOnTee ? Between(0, 1) : isRightBetter() == (Between(0, 3) > 0);
        const FlapInput::State side = goesRight ? RIGHT_DOWN : LEFT_DOWN;

        Way move{{NONE_DOWN, ShortestStroke + (isOnTee && _isTimed ? Between(0, LongestWaitOnTee) : 0)}};
        switch (Between(0, 4)) {
        case 0: move.push_back({side, LongestMove}); break;
        case 1: move.insert(move.end(), {{side, Between(ShortestStroke, 24)}, {NONE_DOWN, LongestMove}}); break;
        case 2: move.insert(move.end(), {{side, Between(25, 170)}, {NONE_DOWN, LongestMove}}); break;
        case 3: move.insert(move.end(), {{side, Between(ShortestStroke, 170)}, {BOTH_DOWN, LongestMove}}); break;
        default:
            move.insert(move.end(), {{side, Between(ShortestStroke, 120)},
                                     {BOTH_DOWN, Between(ShortestStroke, 70)},
                                     {Between(0, 1) ? RIGHT_DOWN : LEFT_DOWN, LongestMove}});
        }
        return move;
    }

    Way Jittered(Way way, int ticks) {
        for (Stroke& stroke : way)
            stroke.Ticks = std::max(ShortestStroke, stroke.Ticks + Between(-ticks, ticks));
        return way;
    }

    void Try(const Bird& from, Way move) {
        // A move begins by letting go, so its presses add to those of the way here.
        if (FlapsOf(from.WayHere) + FlapsOf(move) - 1 >= _toBeat)
            return;
        float distance = 0;
        if (const auto known = _flown.find(move); known != _flown.end())
            distance = Repeat(from, move, known->second);
        else if (_flown.size() < MovesRemembered)
            distance = Follow(from, move, &_flown[move]);
        else
            distance = Follow(from, move);
        if (distance < NearMissDistance)
            _nearMisses.push_back({&from, std::move(move), distance});
    }

    /// What flying `move` again would do, from what it did.
    float Repeat(const Bird& from, const Way& move, const Flown& flown) {
        for (const Place& place : flown.Places)
            Offer(place.At, place.WayHere, place.Position, place.MapFlapsLeft, place.TimeCost,
                  [&] { return place.State; });
        if (flown.WayThereAndScore) {
            _found.push_back({flown.WayThereAndScore->first, flown.WayThereAndScore->second, &from, move});
            return 0;
        }
        return flown.Nearest;
    }

    /// Flies a move, noting the places to go on from, and tells how near the cup it came. `flown` learns what it did.
    float Follow(const Bird& from, const Way& move, Flown* flown = nullptr) {
        _flight.Restore(from.State);
        Way way = from.WayHere;
        int ticksLeft = std::min(LongestWay - ShortestStroke - TicksOf(way), move[0].Ticks + LongestMove);
        int ticksAtRest = 0;
        float nearest = NearMissDistance;
        for (const Stroke& stroke : move) {
            const bool hasFlapped = &stroke != &move[0];
            for (int held = 1; held <= stroke.Ticks; ++held) {
                const Ending ending = _flight.Step(stroke.Buttons);
                Append(way, stroke.Buttons, 1);
                if (ending == _goal) {
                    way.back().Ticks += ShortestStroke;
                    if (flown)
                        flown->WayThereAndScore.emplace(way, _flight.Score());
                    _found.push_back({std::move(way), _flight.Score(), &from, move});
                    return 0;
                }
                ticksAtRest = hasFlapped && _flight.Velocity().Length() < 0.3f ? ticksAtRest + 1 : 0;
                if (ending != Ending::None || --ticksLeft <= 0 || (ticksAtRest > 2 * ShortestStroke && !_isTimed)) {
                    if (flown)
                        flown->Nearest = nearest;
                    return nearest;
                }
                nearest = std::min(nearest, Distance(_flight.Position(), _cup));
                if (hasFlapped && held % ShortestStroke == 0)
                    Consider(way, flown);
            }
        }
        if (flown)
            flown->Nearest = nearest;
        return nearest;
    }

    void Consider(const Way& way, Flown* flown) {
        // A bird goes on with at least one more press, and a swish takes only one off.
        if (FlapsOf(way) >= _toBeat)
            return;
        const Vec2 position = _flight.Position(), velocity = _flight.Velocity();
        const float mapFlapsLeft = _map.FlapsLeft(position, velocity);
        const float timeCost = 0.4f * TicksOf(way) / LongestWay;
        const Bucket bucket{FloorToInt(position.X / 5), FloorToInt(position.Y / 3), FloorToInt(velocity.X / 4),
                            FloorToInt(velocity.Y / 8)};
        if (!flown)
            return Offer(bucket, way, position, mapFlapsLeft, timeCost, [this] { return _flight.Save(); });
        const Place& place =
            flown->Places.emplace_back(Place{bucket, _flight.Save(), way, position, mapFlapsLeft, timeCost});
        Offer(place.At, place.WayHere, place.Position, place.MapFlapsLeft, place.TimeCost, [&] { return place.State; });
    }

    /// Keeps the moment if it is the most promising of its bucket yet.
    template <class Save>
    void Offer(const Bucket& bucket, const Way& way, Vec2 position, float mapFlapsLeft, float timeCost, Save save) {
        // Where things move, birds that differ only in when they got here are all worth a chance.
        const float luck = _isTimed ? Between(0, 100) / 400.0f : 0;
        const float flapsLeft = mapFlapsLeft + luck + timeCost;
        const auto [entry, isNew] = _candidates.try_emplace(bucket);
        if (isNew || flapsLeft < entry->second.FlapsLeft)
            entry->second = {save(), way, position, flapsLeft};
    }

    void RetryNearMisses() {
        std::ranges::stable_sort(_nearMisses, {}, &NearMiss::Distance);
        for (NearMiss& miss : _nearMisses | std::views::take(NearMissesRetried)) {
            for (int retry = 0; retry < RetriesPerNearMiss && miss.Distance > 0; ++retry) {
                Way move = Jittered(miss.Move, 8);
                if (const float distance = Follow(*miss.From, move); distance < miss.Distance)
                    miss = {miss.From, std::move(move), distance};
            }
        }
        _nearMisses.clear();
    }

    /// Each bird that is taken makes its neighbourhood less attractive for good, so that the search spreads out and
    /// cannot stay in a dead end that the map mistook for the way. Of equal promise, the bird of the lowest bucket.
    std::vector<Bird> TakeMostPromising() {
        const auto crowd = [this](const Bird& bird) -> int& {
            return _visits[{FloorToInt(bird.Position.X / 12), FloorToInt(bird.Position.Y / 8)}];
        };
        std::vector<Bird*> inBucketOrder;
        inBucketOrder.reserve(_candidates.size());
        for (auto& [bucket, bird] : _candidates)
            inBucketOrder.push_back(&bird);
        std::vector<Bird> taken;
        taken.reserve(std::min(_candidates.size(), static_cast<size_t>(_width)));
        TakeLeastFirst(
            inBucketOrder, static_cast<size_t>(_width),
            [&](const Bird* bird) { return bird->FlapsLeft + 0.12f * static_cast<float>(crowd(*bird)); },
            [&](Bird* bird) {
                ++crowd(*bird);
                taken.push_back(std::move(*bird));
            });
        _candidates.clear();
        return taken;
    }

    int BestScore() const {
        const auto best = std::ranges::min_element(_found, {}, &Found::Score);
        return best == _found.end() ? std::numeric_limits<int>::max() : best->Score;
    }

    /// A way that drops into the cup slowly is tried again with other timing of its last move, since dropping in
    /// fast scores one flap less.
    void SeekSwishes() {
        std::vector<Found> plain;
        std::ranges::copy_if(_found, std::back_inserter(plain), [this](const Found& found) {
            return found.Score == FlapsOf(found.WayThere) && found.Score - 1 < _toBeat;
        });
        std::ranges::stable_sort(plain, {}, [](const Found& found) { return TicksOf(found.WayThere); });
        for (const Found& found : plain | std::views::take(SwishSeekers)) {
            for (int retry = 0; retry < RetriesPerSwishSeeker && BestScore() >= found.Score; ++retry)
                Follow(*found.From, Jittered(found.LastMove, 12));
        }
    }

    /// Of the ways with the lowest score, those that use the idea come first, and of those the most forgiving.
    std::vector<Way> Rank() {
        const int best = BestScore();
        std::vector<Way> ways;
        for (Found& found : _found) {
            if (found.Score == best)
                ways.push_back(std::move(found.WayThere));
        }
        std::ranges::stable_sort(ways, {}, TicksOf);
        std::multimap<std::pair<bool, int>, Way, std::greater<>> byMerit;
        for (Way& way : ways | std::views::take(WaysCompared)) {
            TestFlight::Trace trace;
            _flight.Restore(_tee);
            const bool isSound = _flight.Fly(way, &trace) == _goal && _flight.Score() == best;
            int successes = 0;
            for (int attempt = 0; attempt < 5 && isSound; ++attempt) {
                Way sloppy = Jittered(way, 1);
                sloppy.back().Ticks += TicksPerSecond;
                _flight.Restore(_tee);
                successes += _flight.Fly(sloppy) == _goal && _flight.Score() <= best;
            }
            byMerit.emplace(std::pair(trace.UsesIdea, successes), std::move(way));
        }
        const auto ranked = byMerit | std::views::values;
        return {ranked.begin(), ranked.end()};
    }

    TestFlight _flight;
    HeadlessHost::Snapshot _tee;
    Ending _goal;
    Vec2 _cup;
    FlapMap _map;
    bool _isTimed;
    int _width;
    int _toBeat;
    std::mt19937 _random;
    std::map<Bucket, Bird> _candidates;
    std::map<std::pair<int, int>, int> _visits;
    std::vector<NearMiss> _nearMisses;
    std::vector<Found> _found;
    /// The moves of the bird that is trying them.
    std::map<Way, Flown, ByStrokes> _flown;
};

} // namespace

Way FindWay(const std::shared_ptr<const HoleDefinition>& hole, Ending goal, SearchOptions options) {
    const std::vector<Way> ways = Search(hole, goal, options).Run();
    // The search jumps about in time, and once in a while a straight run does not agree with it.
    const auto proven = std::ranges::find_if(ways, [&](const Way& way) { return Replay(hole, way).Reaches == goal; });
    return proven != ways.end() ? *proven : Way();
}

namespace {

/// Strokes that hold the same buttons side by side become one.
Way Joined(const Way& way) {
    Way joined;
    for (const Stroke& stroke : way)
        Append(joined, stroke.Buttons, stroke.Ticks);
    return joined;
}

/// The ways that beat the one before, from `way` on, best last.
std::vector<Way> Polished(const std::shared_ptr<const HoleDefinition>& hole, Ending goal, const Way& way, Replayed best,
                          int tries, std::uint32_t seed) {
    std::mt19937 random(seed);
    const auto between = [&random](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
    TestFlight flight(hole);
    const HeadlessHost::Snapshot tee = flight.Save();
    std::vector<Way> betters{way};
    for (int attempt = 0; attempt < tries; ++attempt) {
        Way candidate = betters.back();
        // Every other try does without one change of the fingers, which drops a press or joins two into one hold.
        if (attempt % 2 == 0 && candidate.size() > 1) {
            const auto at = static_cast<size_t>(between(1, static_cast<int>(candidate.size()) - 1));
            candidate[at].Buttons = candidate[at - 1].Buttons;
        }
        // The timing changes from some stroke on, by a little or by a lot.
        const int spread = 1 << between(0, 4);
        for (auto at = static_cast<size_t>(between(0, static_cast<int>(candidate.size()) - 1)); at < candidate.size();
             ++at)
            candidate[at].Ticks = std::max(ShortestStroke, candidate[at].Ticks + between(-spread, spread));
        candidate = Joined(candidate);
        if (TicksOf(candidate) > LongestWay)
            continue;
        TestFlight::Trace trace;
        flight.Restore(tee);
        if (const Replayed flown{flight.Fly(candidate, &trace), flight.Score(), trace.UsesIdea};
            flown.Reaches == goal && flown.IsBetterThan(best)) {
            best = flown;
            betters.push_back(std::move(candidate));
        }
    }
    betters.erase(betters.begin());
    return betters;
}

} // namespace

Way Polish(const std::shared_ptr<const HoleDefinition>& hole, Ending goal, Way way, int tries, std::uint32_t seed) {
    if (way.empty())
        return way;
    const Replayed stored = Replay(hole, way);
    const std::vector<Way> betters = Polished(hole, goal, way, stored, tries, seed);
    // A straight run from a fresh tee has the last word, as for the search.
    for (const Way& better : betters | std::views::reverse) {
        if (const Replayed flown = Replay(hole, better); flown.Reaches == goal && flown.IsBetterThan(stored))
            return better;
    }
    return way;
}

} // namespace pw::holes
