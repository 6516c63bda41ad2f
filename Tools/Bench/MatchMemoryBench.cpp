#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace pw {
namespace {

constexpr int DefaultMatches = 12;
/// The first matches grow each process by a few hundred kB, as the allocator and Qt settle.
constexpr int WarmUpMatches = 4;
constexpr int SampledMatches = 3;

/// What each of the eight processes held after one match, in kB.
struct MatchFootprint {
    std::vector<double> Resident;
    std::vector<double> Heap;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// For each process, the growth from the matches after the warm-up to the last ones, in kB a match.
std::vector<double> GrowthPerMatch(const std::vector<MatchFootprint>& matches,
                                   std::vector<double> MatchFootprint::* part) {
    std::vector<double> growth;
    const std::size_t processes = (matches.front().*part).size();
    for (std::size_t process = 0; process < processes; ++process) {
        const auto typical = [&](std::size_t from) {
            std::vector<double> samples;
            for (std::size_t match = from; match < from + SampledMatches; ++match)
                samples.push_back((matches[match].*part)[process]);
            return Median(samples);
        };
        const std::size_t last = matches.size() - SampledMatches;
        growth.push_back((typical(last) - typical(WarmUpMatches)) / static_cast<double>(last - WarmUpMatches));
    }
    return growth;
}

/// Eight processes, one of them hosting, play friendly matches through the relay on loopback, as the multiplayer tests
/// do: it runs their `EightPlayersPlayMatchAfterMatch` for `PELLOWICK_MATCHES` matches (12 unless set) and reads what
/// each process held after each. The counters are the growth from the matches after the warm-up to the last; flat is 0.
void MatchMemory(benchmark::State& state) {
    const int wanted = qEnvironmentVariableIntValue("PELLOWICK_MATCHES");
    const int count = std::max(wanted, WarmUpMatches + 2 * SampledMatches);
    std::vector<MatchFootprint> matches;
    for (auto _ : state) {
        QProcess players;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PELLOWICK_MATCHES", QString::number(wanted > 0 ? count : DefaultMatches));
        players.setProcessEnvironment(environment);
        players.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        players.start(QCoreApplication::applicationDirPath() + "/MultiplayerTests",
                      {"--gtest_brief=1", "--gtest_filter=RelayMatch.EightPlayersPlayMatchAfterMatch"});
        const QRegularExpression footprintLine(R"(^kB after match \d+: ([\d ]+)$)");
        while (players.waitForReadyRead(-1) || players.canReadLine()) {
            while (players.canReadLine()) {
                const QString line = QString(players.readLine()).trimmed();
                const QRegularExpressionMatch found = footprintLine.match(line);
                if (!found.hasMatch())
                    continue;
                // A long run shows how far it has come, and the whole curve stays in its output.
                fmt::print(stderr, "{0}\n", line.toStdString());
                const QStringList numbers = found.captured(1).split(' ');
                MatchFootprint& footprint = matches.emplace_back();
                for (qsizetype number = 0; number + 1 < numbers.size(); number += 2) {
                    footprint.Resident.push_back(numbers[number].toDouble());
                    footprint.Heap.push_back(numbers[number + 1].toDouble());
                }
            }
        }
        players.waitForFinished(-1);
        if (players.exitStatus() != QProcess::NormalExit || players.exitCode() != 0)
            return state.SkipWithError("the players' test failed");
    }
    if (std::ssize(matches) < WarmUpMatches + 2 * SampledMatches || matches.front().Resident.size() != 8)
        return state.SkipWithError("too few matches were reported");

    const std::vector<double> resident = GrowthPerMatch(matches, &MatchFootprint::Resident);
    const std::vector<double> heap = GrowthPerMatch(matches, &MatchFootprint::Heap);
    state.counters["matches"] = static_cast<double>(matches.size());
    state.counters["rss_kb_per_match"] = Median(resident);
    state.counters["rss_kb_per_match_max"] = std::ranges::max(resident);
    state.counters["heap_kb_per_match"] = Median(heap);
    state.counters["heap_kb_per_match_max"] = std::ranges::max(heap);
    state.counters["host_rss_mb"] = matches.back().Resident.front() / 1024;
}

BENCHMARK(MatchMemory)->Name("match_memory")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace pw
