// T_BigInteger against GMP's mpz_class and Boost's fixed-width cpp_int in one run: add, subtract,
// multiply, divide, decimal text and the amount label, on operands of 1 to 32 words. Ends with tables of
// time ratios (ours / peer) from the smallest CPU time of any repetition. By default every case runs in
// several repetitions in random order, so that load from other processes hits all three alike; pass
// --benchmark_repetitions / --benchmark_enable_random_interleaving to change that.

#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/bignum/T_BigInteger.h"
#include "game/ui/utils/Utils.h"

namespace {

// The same capacity as ours, two's complement aside; unchecked like Boost's own intNNNN_t types.
using BoostInt = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
    2240, 2240, boost::multiprecision::signed_magnitude, boost::multiprecision::unchecked, void>>;

constexpr int kPool = 64;  // operand sets cycled through, so no single value stays in the branch predictor
const int kSizes[] = {1, 2, 4, 8, 16, 32};
const char* const kWho[] = {"ours", "gmp", "boost"};

struct Operands {
    std::vector<T_BigInteger> a, b, wide;  // wide: 2n-word dividends
    std::vector<mpz_class> ga, gb, gwide;
    std::vector<BoostInt> ba, bb, bwide;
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

BoostInt ToBoost(const std::vector<uint32_t>& msFirst) {
    BoostInt r;
    boost::multiprecision::import_bits(r, msFirst.begin(), msFirst.end(), 32, true);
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
        ops.ba.push_back(ToBoost(a));
        ops.bb.push_back(ToBoost(b));
        ops.bwide.push_back(ToBoost(wide));
    }
    return cache.emplace(words, std::move(ops)).first->second;
}

// The amount label computed from a peer's decimal text with the same unit letters: the top three-digit
// group, one rounded decimal, the unit of the group.
std::string PeerLabel(const std::string& digits) {
    static const char* const kUnits = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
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
    label += k <= 52 ? kUnits[k - 1] : '?';  // the game's units end at 52 groups; so does this peer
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

// One operation for each of the three types; each lambda takes (operands, index).
template <typename Ours, typename Gmp, typename Boost>
void RegisterOp(const char* op, int n, Ours ours, Gmp gmp, Boost boost) {
    benchmark::RegisterBenchmark(Name(op, "ours", n).c_str(), [n, ours](benchmark::State& s) {
        const Operands& o = OperandsFor(n);
        Loop(s, [&](int i) { ours(o, i); });
    });
    benchmark::RegisterBenchmark(Name(op, "gmp", n).c_str(), [n, gmp](benchmark::State& s) {
        const Operands& o = OperandsFor(n);
        Loop(s, [&](int i) { gmp(o, i); });
    });
    benchmark::RegisterBenchmark(Name(op, "boost", n).c_str(), [n, boost](benchmark::State& s) {
        const Operands& o = OperandsFor(n);
        Loop(s, [&](int i) { boost(o, i); });
    });
}

// Builds the result in place and keeps the compiler from dropping it.
template <typename T>
void Keep(const T& value) {
    benchmark::DoNotOptimize(value);
}

void Register() {
    for (const int n : kSizes) {
        RegisterOp(
            "add", n, [](const Operands& o, int i) { Keep(o.a[i] + o.b[i]); },
            [](const Operands& o, int i) { Keep(mpz_class(o.ga[i] + o.gb[i])); },
            [](const Operands& o, int i) { Keep(BoostInt(o.ba[i] + o.bb[i])); });
        RegisterOp(
            "subtract", n, [](const Operands& o, int i) { Keep(o.a[i] - o.b[i]); },
            [](const Operands& o, int i) { Keep(mpz_class(o.ga[i] - o.gb[i])); },
            [](const Operands& o, int i) { Keep(BoostInt(o.ba[i] - o.bb[i])); });
        RegisterOp(
            "multiply", n, [](const Operands& o, int i) { Keep(o.a[i] * o.b[i]); },
            [](const Operands& o, int i) { Keep(mpz_class(o.ga[i] * o.gb[i])); },
            [](const Operands& o, int i) { Keep(BoostInt(o.ba[i] * o.bb[i])); });
        // A 2n-word dividend by an n-word divisor: the inverse of the n x n product.
        RegisterOp(
            "divide", n, [](const Operands& o, int i) { Keep(o.wide[i] / o.b[i]); },
            [](const Operands& o, int i) { Keep(mpz_class(o.gwide[i] / o.gb[i])); },
            [](const Operands& o, int i) { Keep(BoostInt(o.bwide[i] / o.bb[i])); });
        RegisterOp(
            "ToString", n, [](const Operands& o, int i) { Keep(o.a[i].ToString()); },
            [](const Operands& o, int i) { Keep(o.ga[i].get_str(10)); },
            [](const Operands& o, int i) { Keep(o.ba[i].str()); });
        RegisterOp(
            "formatNumberBI", n,
            [](const Operands& o, int i) { Keep(Quellin::util::Utils::formatNumberBI(o.a[i])); },
            [](const Operands& o, int i) { Keep(PeerLabel(o.ga[i].get_str(10))); },
            [](const Operands& o, int i) { Keep(PeerLabel(o.ba[i].str())); });
    }
}

// Keeps each case's smallest CPU time per iteration over its repetitions for the closing tables; CPU
// time rather than real time, since the machine may be busy with other work while a case runs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const std::string name = run.run_name.function_name;
            const double t = run.GetAdjustedCPUTime();
            const auto it = times_.find(name);
            if (it == times_.end() || t < it->second) times_[name] = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintTables() const {
        std::printf("\nours, smallest CPU time of the repetitions (ns)\n");
        PrintTable("ours", nullptr);
        std::printf("\nours / mpz_class (CPU time ratio; below 1 is faster)\n");
        PrintTable("ours", "gmp");
        std::printf("\nours / Boost cpp_int<2240> (CPU time ratio; below 1 is faster)\n");
        PrintTable("ours", "boost");
        std::printf("\nGMP / Boost cpp_int<2240>, for reference\n");
        PrintTable("gmp", "boost");
    }

private:
    // Ratios of who over peer, or who's absolute time when peer is null.
    void PrintTable(const char* who, const char* peer) const {
        static const char* const kOps[] = {"add",    "subtract", "multiply",
                                           "divide", "ToString", "formatNumberBI"};
        std::printf("%-16s", "operation");
        for (const int n : kSizes) std::printf("%8d w", n);
        std::printf("\n");
        for (const char* op : kOps) {
            std::printf("%-16s", op);
            for (const int n : kSizes) {
                const auto a = times_.find(Name(op, who, n));
                const auto b = peer != nullptr ? times_.find(Name(op, peer, n)) : times_.end();
                if (a == times_.end() || (peer != nullptr && b == times_.end()))
                    std::printf("%10s", "-");
                else
                    std::printf(peer != nullptr ? "%10.2f" : "%10.1f",
                                peer != nullptr ? a->second / b->second : a->second);
            }
            std::printf("\n");
        }
    }

    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    // Defaults first, so that the same flags given on the command line win.
    std::vector<char*> args{argv[0]};
    static char reps[] = "--benchmark_repetitions=5";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char minTime[] = "--benchmark_min_time=0.05";
    args.push_back(reps);
    args.push_back(interleave);
    args.push_back(minTime);
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    int n = static_cast<int>(args.size());
    Register();
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
    (void)kWho;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTables();
    benchmark::Shutdown();
    return 0;
}
