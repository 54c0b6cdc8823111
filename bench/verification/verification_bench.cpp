// Figures of the verification of results mode:
//
//   kordane_verification_bench silence SIZE SEEDS
//     correct eliminations of the program's own random input (seeds 1 ..
//     SEEDS): how many HPL's scaled residual fails (r >= 16) and how many
//     the verdict fails, the largest figures and the largest growth, for
//     the CPU float and double kernels and for a card's float arithmetic
//     (fused and unfused) checked with refitted multipliers;
//   kordane_verification_bench faults SIZE SEEDS
//     one line per fault and seed: HPL's figure and verdict, then the new
//     figures and verdict with the kept multipliers, and with multipliers
//     refitted to the result as the card's are;
//   kordane_verification_bench cost SIZE ROUNDS
//     median times of the CPU float and double eliminations (one thread,
//     multipliers kept), of their checks, and of the card's check (refit
//     and check of a float result) against the CPU float elimination.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cpu/elimination.h"
#include "cpu/elimination_multipliers.h"
#include "elimination_faults.h"
#include "results/verification.h"

namespace {

using namespace elimination_faults;

// Milliseconds on the steady clock; only the difference of two readings means anything, since the
// clock's starting point is unspecified.
double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Takes the vector by value, so sorting leaves the caller's figures in their order; an even count
// averages the two middle values, e.g. 1, 3, 5, 9 gives (3 + 5) / 2 = 4.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
}

// The untouched input converted to T, the working copy the kernel eliminates in place, and the
// multipliers it keeps; the check needs all three.
template <class T>
struct Eliminated {
    std::vector<T> original, matrix, multipliers;
};

// The section's kernel on one thread, multipliers kept.
template <class T>
Eliminated<T> EliminateKeeping(const std::vector<float>& input, int n, double* ms = nullptr) {
    // The matrix is n + 1 wide (augmented) and n high; multipliers get MultiplierRowStart(n)
    // elements, and the working copy is taken from the converted original so both start equal.
    Eliminated<T> e{std::vector<T>(input.begin(), input.end()), {}, std::vector<T>(MultiplierRowStart(n))};
    e.matrix = e.original;
    // Only the float kernel is given this double scratch buffer; the double kernel is called
    // without it.
    std::vector<double> scratch(BlockedScratchElements(n + 1, n));
    const double t0 = NowMs();
    // Chosen at compile time by element size, so each instantiation compiles only the overload
    // that fits T; the clock covers the elimination alone, not the copies above.
    if constexpr (sizeof(T) == sizeof(float))
        EliminateBlocked(e.matrix.data(), n + 1, n, BestEliminationPath(), scratch.data(), e.multipliers.data());
    else
        EliminateBlocked(e.matrix.data(), n + 1, n, BestEliminationPath(), e.multipliers.data());
    if (ms) *ms = NowMs() - t0;
    return e;
}

// The unit roundoff follows the element type, so the float and double results are judged each
// against their own precision.
template <class T>
Verification Check(const Eliminated<T>& e, int n) {
    return VerifyElimination(e.matrix.data(), e.original.data(), e.multipliers.data(), n + 1, n,
                             UnitRoundoff(sizeof(T) == sizeof(float) ? "float" : "double"));
}

// Multipliers are derived again from the original and the result, as for a card whose factors are
// not kept, and the fit's spread and terms go to the check with them.
Verification CheckRefitted(const std::vector<float>& original, const std::vector<float>& result, int n) {
    const RefittedMultipliers fit = RefitMultipliers(original.data(), result.data(), n + 1, n);
    return VerifyElimination(result.data(), original.data(), fit.multipliers.data(), n + 1, n,
                             UnitRoundoff("float"), fit.spread.data(), fit.terms.data());
}

// A figure the verification did not give counts as infinity, so it both fails and becomes the
// largest value.
struct Tally {
    const char* name;
    int hplFailed = 0, failed = 0;
    double hplMax = 0, backwardMax = 0, factorizationMax = 0;
    void Add(const Verification& v) {
        const double hpl = v.residual.value_or(INFINITY);
        // A residual at or above kVerdictLimit counts as an HPL failure; the bool adds 0 or 1.
        hplFailed += hpl >= kVerdictLimit;
        failed += v.verdict != Verdict::Passed;
        hplMax = std::max(hplMax, hpl);
        backwardMax = std::max(backwardMax, v.backwardError.value_or(INFINITY));
        factorizationMax = std::max(factorizationMax, v.factorizationError.value_or(INFINITY));
    }
};

void Silence(int n, int seeds) {
    // The order here is the order of the Add calls below: index 0 CPU float, 1 CPU double, 2 fused
    // card, 3 unfused card.
    Tally tallies[] = {{"CPU float"}, {"CPU double"}, {"card, fused"}, {"card, unfused"}};
    std::vector<double> growth;
    for (int seed = 1; seed <= seeds; ++seed) {
        const std::vector<float> input = ProgramInput(n, static_cast<unsigned>(seed));
        const Verification f = Check(EliminateKeeping<float>(input, n), n);
        // Growth is collected only from the CPU float elimination.
        growth.push_back(f.growth.value_or(INFINITY));
        tallies[0].Add(f);
        tallies[1].Add(Check(EliminateKeeping<double>(input, n), n));
        tallies[2].Add(CheckRefitted(input, EliminateLikeACard(input, n, true).matrix, n));
        tallies[3].Add(CheckRefitted(input, EliminateLikeACard(input, n, false).matrix, n));
    }
    for (const Tally& t : tallies)
        std::printf("n %5d  %-14s %4d inputs  HPL FAILED %4d (max r %9.3g)  verdict FAILED %4d  "
                    "max backward %.3g  max factorization %.3g\n",
                    n, t.name, seeds, t.hplFailed, t.hplMax, t.failed, t.backwardMax, t.factorizationMax);
    // main refuses a count below 1, so growth holds at least one value for Median and max_element.
    std::printf("n %5d  growth max|U| / max|A| (float): median %.3g, largest %.3g\n", n, Median(growth),
                *std::max_element(growth.begin(), growth.end()));
}

// Each fault case is run for every seed and checked with the multipliers the faulty elimination
// kept.
void Faults(int n, int seeds) {
    for (const FaultCase& c : kFaultCases) {
        for (int seed = 1; seed <= seeds; ++seed) {
            const std::vector<float> input = ProgramInput(n, static_cast<unsigned>(seed));
            const Result r = EliminateWithFault(input, n, c.fault);
            const Verification v = VerifyElimination(r.matrix.data(), input.data(), r.multipliers.data(), n + 1, n,
                                                     UnitRoundoff("float"));
            const double hpl = v.residual.value_or(INFINITY);
            std::printf("%-34s n %5d seed %2d  HPL r %9.3g %-6s | backward %9.3g factorization %9.3g %-6s",
                        c.name, n, seed, hpl, hpl < kVerdictLimit ? "PASSED" : "FAILED",
                        v.backwardError.value_or(INFINITY), v.factorizationError.value_or(INFINITY),
                        VerdictName(v.verdict));
            // Only cases flagged ofTheResult get the second check with multipliers refitted to the
            // faulty result.
            if (c.ofTheResult) {
                const Verification g = CheckRefitted(input, r.matrix, n);
                std::printf(" | refitted: backward %9.3g factorization %9.3g %s", g.backwardError.value_or(INFINITY),
                            g.factorizationError.value_or(INFINITY), VerdictName(g.verdict));
            }
            std::printf("\n");
        }
    }
}

// Each round times the elimination and its check separately; the median elimination time is also
// written to computeMedian for the card comparison.
template <class T>
void CostOf(const char* name, const std::vector<float>& input, int n, int rounds, double* computeMedian) {
    std::vector<double> compute, check;
    for (int k = 0; k < rounds; ++k) {
        double ms = 0;
        const Eliminated<T> e = EliminateKeeping<T>(input, n, &ms);
        compute.push_back(ms);
        const double t0 = NowMs();
        (void)Check(e, n);
        check.push_back(NowMs() - t0);
    }
    *computeMedian = Median(compute);
    // The check is shown as a share of the elimination, e.g. a 2 ms check of a 40 ms elimination
    // prints 5.00 %.
    std::printf("%-11s n %d: elimination %.1f ms, check %.2f ms = %.2f %% of it\n", name, n, Median(compute),
                Median(check), 100.0 * Median(check) / Median(compute));
}

// One input (seed 1); the card's check refits and checks the same float result every round,
// eliminated once outside the timed loop.
void Cost(int n, int rounds) {
    const std::vector<float> input = ProgramInput(n, 1);
    double floatMs = 0, doubleMs = 0;
    CostOf<float>("CPU float", input, n, rounds, &floatMs);
    CostOf<double>("CPU double", input, n, rounds, &doubleMs);
    const std::vector<float> result = EliminateKeeping<float>(input, n).matrix;
    std::vector<double> card;
    for (int k = 0; k < rounds; ++k) {
        const double t0 = NowMs();
        (void)CheckRefitted(input, result, n);
        card.push_back(NowMs() - t0);
    }
    // A ratio to the CPU float median, e.g. 12 ms against 40 ms prints 0.30 x.
    std::printf("card's check n %d: refit and check %.1f ms = %.2f x the CPU float elimination\n", n, Median(card),
                Median(card) / floatMs);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s silence|faults|cost SIZE SEEDS_OR_ROUNDS\n", argv[0]);
        return 2;
    }
    // atoi gives 0 for text that is not a number, which the range check below then refuses with
    // exit status 2.
    const int n = std::atoi(argv[2]), count = std::atoi(argv[3]);
    if (n < 2 || count < 1) {
        std::fprintf(stderr, "SIZE must be 2 or more and the count 1 or more\n");
        return 2;
    }
    if (std::strcmp(argv[1], "silence") == 0) {
        Silence(n, count);
    } else if (std::strcmp(argv[1], "faults") == 0) {
        Faults(n, count);
    } else if (std::strcmp(argv[1], "cost") == 0) {
        Cost(n, count);
    } else {
        std::fprintf(stderr, "unknown mode %s\n", argv[1]);
        return 2;
    }
    return 0;
}
