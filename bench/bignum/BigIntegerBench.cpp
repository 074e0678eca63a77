// T_BigInteger against GMP's mpz_class in one run: add, subtract, multiply, divide, decimal text and the
// amount label, on operands of 1, 2, 4 and 8 words. Ends with a table of time ratios (ours / GMP), from
// the fastest of the repetitions when run with --benchmark_repetitions=N.

#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/bignum/T_BigInteger.h"
#include "game/ui/utils/Utils.h"

namespace {

constexpr int kPool = 64;  // operand sets cycled through, so no single value stays in the branch predictor
const int kSizes[] = {1, 2, 4, 8};

struct Operands {
    std::vector<T_BigInteger> a, b, wide;  // wide: 2n-word dividends
    std::vector<mpz_class> ga, gb, gwide;
};

// A positive value of exactly `words` words.
std::vector<uint32_t> RandomWords(std::mt19937& rng, int words) {
    std::vector<uint32_t> w(static_cast<std::size_t>(words));
    for (auto& x : w) x = static_cast<uint32_t>(rng());
    w[0] |= 1;           // most significant first: top word non-zero
    w[0] &= 0x7FFFFFFF;  // and the value positive at any length
    return w;
}

mpz_class ToMpz(const std::vector<uint32_t>& msFirst) {
    mpz_class r;
    mpz_import(r.get_mpz_t(), msFirst.size(), 1, sizeof(uint32_t), 0, 0, msFirst.data());
    return r;
}

const Operands& OperandsFor(int words) {
    static std::map<int, Operands> cache;
    auto it = cache.find(words);
    if (it != cache.end()) return it->second;
    std::mt19937 rng(static_cast<uint32_t>(words) * 7919u);
    Operands ops;
    for (int i = 0; i < kPool; ++i) {
        const auto a = RandomWords(rng, words);
        const auto b = RandomWords(rng, words);
        const auto wide = RandomWords(rng, 2 * words);
        ops.a.emplace_back(std::span<const uint32_t>(a));
        ops.b.emplace_back(std::span<const uint32_t>(b));
        ops.wide.emplace_back(std::span<const uint32_t>(wide));
        ops.ga.push_back(ToMpz(a));
        ops.gb.push_back(ToMpz(b));
        ops.gwide.push_back(ToMpz(wide));
    }
    return cache.emplace(words, std::move(ops)).first->second;
}

// The amount label computed from GMP's decimal text with the same unit letters: the top three-digit
// group, one rounded decimal, the unit of the group.
std::string GmpLabel(const mpz_class& v) {
    static const char* const kUnits = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::string digits = v.get_str(10);
    const int len = static_cast<int>(digits.size());
    if (len <= 3) return digits;
    const int k = (len - 1) / 3;
    const int topLen = len - 3 * k;
    int top = std::stoi(digits.substr(0, static_cast<std::size_t>(topLen)));
    const int next = std::stoi(digits.substr(static_cast<std::size_t>(topLen), 3));
    int tenths = (next + 50) / 100;
    if (tenths == 10) {
        tenths = 0;
        ++top;
    }
    std::string label = std::to_string(top);
    if (tenths != 0) {
        label += '.';
        label += static_cast<char>('0' + tenths);
    }
    label += kUnits[k - 1];
    return label;
}

template <typename F>
void Loop(benchmark::State& state, F&& f) {
    int i = 0;
    for (auto _ : state) {
        f(i);
        i = (i + 1) & (kPool - 1);
    }
}

// "op/who/n"; built with snprintf, since GCC 12 warns falsely on string concatenation here.
std::string Name(const char* op, const char* who, int n) {
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%s/%s/%d", op, who, n);
    return buf;
}

void Register() {
    for (const int n : kSizes) {
        benchmark::RegisterBenchmark(Name("add", "ours", n).c_str(), [n](benchmark::State& s) {
            const Operands& o = OperandsFor(n);
            Loop(s, [&](int i) { benchmark::DoNotOptimize(o.a[i] + o.b[i]); });
        });
        benchmark::RegisterBenchmark(Name("add", "gmp", n).c_str(), [n](benchmark::State& s) {
            const Operands& o = OperandsFor(n);
            Loop(s, [&](int i) {
                mpz_class c = o.ga[i] + o.gb[i];
                benchmark::DoNotOptimize(c);
            });
        });
        benchmark::RegisterBenchmark(Name("subtract", "ours", n).c_str(), [n](benchmark::State& s) {
            const Operands& o = OperandsFor(n);
            Loop(s, [&](int i) { benchmark::DoNotOptimize(o.a[i] - o.b[i]); });
        });
        benchmark::RegisterBenchmark(Name("subtract", "gmp", n).c_str(), [n](benchmark::State& s) {
            const Operands& o = OperandsFor(n);
            Loop(s, [&](int i) {
                mpz_class c = o.ga[i] - o.gb[i];
                benchmark::DoNotOptimize(c);
            });
        });
        benchmark::RegisterBenchmark(Name("multiply", "ours", n).c_str(), [n](benchmark::State& s) {
            const Operands& o = OperandsFor(n);
            Loop(s, [&](int i) { benchmark::DoNotOptimize(o.a[i] * o.b[i]); });
        });
        benchmark::RegisterBenchmark(Name("multiply", "gmp", n).c_str(), [n](benchmark::State& s) {
            const Operands& o = OperandsFor(n);
            Loop(s, [&](int i) {
                mpz_class c = o.ga[i] * o.gb[i];
                benchmark::DoNotOptimize(c);
            });
        });
        // A 2n-word dividend by an n-word divisor: the inverse of the n x n product.
        benchmark::RegisterBenchmark(Name("divide", "ours", n).c_str(), [n](benchmark::State& s) {
            const Operands& o = OperandsFor(n);
            Loop(s, [&](int i) { benchmark::DoNotOptimize(o.wide[i] / o.b[i]); });
        });
        benchmark::RegisterBenchmark(Name("divide", "gmp", n).c_str(), [n](benchmark::State& s) {
            const Operands& o = OperandsFor(n);
            Loop(s, [&](int i) {
                mpz_class c = o.gwide[i] / o.gb[i];
                benchmark::DoNotOptimize(c);
            });
        });
        benchmark::RegisterBenchmark(Name("ToString", "ours", n).c_str(), [n](benchmark::State& s) {
            const Operands& o = OperandsFor(n);
            Loop(s, [&](int i) { benchmark::DoNotOptimize(o.a[i].ToString()); });
        });
        benchmark::RegisterBenchmark(Name("ToString", "gmp", n).c_str(), [n](benchmark::State& s) {
            const Operands& o = OperandsFor(n);
            Loop(s, [&](int i) { benchmark::DoNotOptimize(o.ga[i].get_str(10)); });
        });
        benchmark::RegisterBenchmark(Name("formatNumberBI", "ours", n).c_str(), [n](benchmark::State& s) {
            const Operands& o = OperandsFor(n);
            Loop(s, [&](int i) { benchmark::DoNotOptimize(Quellin::util::Utils::formatNumberBI(o.a[i])); });
        });
        benchmark::RegisterBenchmark(Name("formatNumberBI", "gmp", n).c_str(), [n](benchmark::State& s) {
            const Operands& o = OperandsFor(n);
            Loop(s, [&](int i) { benchmark::DoNotOptimize(GmpLabel(o.ga[i])); });
        });
    }
}

// Keeps each run's time per iteration for the closing table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            // The fastest repetition: the machine may be busy with other work between runs.
            const std::string name = run.run_name.function_name;
            const double t = run.GetAdjustedRealTime();
            const auto it = times_.find(name);
            if (it == times_.end() || t < it->second) times_[name] = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const {
        static const char* const kOps[] = {"add",    "subtract", "multiply",
                                           "divide", "ToString", "formatNumberBI"};
        std::printf("\nours / mpz_class (time ratio; below 1 is faster)\n%-16s", "operation");
        for (const int n : kSizes) std::printf("%10d w", n);
        std::printf("\n");
        for (const char* op : kOps) {
            std::printf("%-16s", op);
            for (const int n : kSizes) {
                const auto ours = times_.find(Name(op, "ours", n));
                const auto gmp = times_.find(Name(op, "gmp", n));
                if (ours == times_.end() || gmp == times_.end())
                    std::printf("%12s", "-");
                else
                    std::printf("%12.2f", ours->second / gmp->second);
            }
            std::printf("\n");
        }
        const auto m1 = times_.find("multiply/ours/1");
        const auto m8 = times_.find("multiply/ours/8");
        if (m1 != times_.end() && m8 != times_.end())
            std::printf("\nmultiply ours, 8 words / 1 word: %.2f\n", m8->second / m1->second);
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
