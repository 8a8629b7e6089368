// The minimax player against the plain reading of its search (every leaf recounts all 25 lines
// for both players), side by side on the same 1000 positions from seeded random games.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "MinimaxOracle.h"
#include "RandomPositions.h"
#include "ai/AIMinimax.h"

namespace {

const int PositionCount = 1000;

const std::vector<zxtest::Position>& positions() {
    static const std::vector<zxtest::Position> all =
        zxtest::randomPositions(PositionCount, 1216);
    return all;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Each round times every position once with each player; a position's time is its best round.
// Reports mean and worst time per decision and the oracle / production ratios.
void BM_SideBySide(benchmark::State& state) {
    const auto& all = positions();
    AIMinimax production;
    zxoracle::Minimax oracle;
    std::vector<double> fast(all.size(), 1e30);
    std::vector<double> plain(all.size(), 1e30);
    for (auto _ : state) {
        for (size_t i = 0; i < all.size(); ++i) {
            auto start = std::chrono::steady_clock::now();
            int col = production.getMove(all[i].board, all[i].toMove);
            fast[i] = std::min(fast[i], millisecondsSince(start));
            benchmark::DoNotOptimize(col);

            std::array<int, 7> expected;
            start = std::chrono::steady_clock::now();
            oracle.scores(all[i].board, all[i].toMove, expected.data());
            plain[i] = std::min(plain[i], millisecondsSince(start));

            if (!std::equal(expected.begin(), expected.end(), production.scores)) {
                state.SkipWithError("production scores differ from the plain reading");
                return;
            }
        }
    }
    auto mean = [](const std::vector<double>& v) {
        double sum = 0;
        for (double x : v) sum += x;
        return sum / v.size();
    };
    auto worst = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
    state.counters["prod_mean_ms"] = mean(fast);
    state.counters["prod_worst_ms"] = worst(fast);
    state.counters["plain_mean_ms"] = mean(plain);
    state.counters["plain_worst_ms"] = worst(plain);
    state.counters["mean_ratio"] = mean(plain) / mean(fast);
    state.counters["worst_ratio"] = worst(plain) / worst(fast);
}
BENCHMARK(BM_SideBySide)->Iterations(3)->Unit(benchmark::kMillisecond);

// Google Benchmark's own timing of one pass over all positions; decision_s is per decision.
void BM_Production(benchmark::State& state) {
    const auto& all = positions();
    AIMinimax production;
    for (auto _ : state)
        for (const zxtest::Position& p : all)
            benchmark::DoNotOptimize(production.getMove(p.board, p.toMove));
    state.counters["decision_s"] = benchmark::Counter(
        PositionCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Production)->Unit(benchmark::kMillisecond);

void BM_PlainReading(benchmark::State& state) {
    const auto& all = positions();
    zxoracle::Minimax oracle;
    std::array<int, 7> scores;
    for (auto _ : state)
        for (const zxtest::Position& p : all) {
            oracle.scores(p.board, p.toMove, scores.data());
            benchmark::DoNotOptimize(scores);
        }
    state.counters["decision_s"] = benchmark::Counter(
        PositionCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainReading)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
