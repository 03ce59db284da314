// Every finite single, written as singleToText writes it, must read back as the same
// single. Checks all 4.28 x 10^9 of them (a few minutes on two cores), and counts for
// comparison how many the older path, reading a double and rounding it to a single, gets
// wrong. Exits 1 if textToSingle misreads any.
//   single_roundtrip [THREADS]
#include "core/Conversions.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

using namespace nodalux;

namespace {

struct Tally {
    std::uint64_t checked = 0;
    std::uint64_t misread = 0;      // by textToSingle
    std::uint64_t twiceRounded = 0; // by textToNumber, then rounded to a single
};

std::mutex printing;

void report(const char* path, std::uint32_t bits, const std::string& text, float read) {
    const std::lock_guard lock(printing);
    std::printf("%s: 0x%08x written \"%s\" reads back 0x%08x\n", path, bits, text.c_str(),
                std::bit_cast<std::uint32_t>(read));
}

// Negative zero is written "0" on purpose, so it reads back as zero of either sign.
bool same(float a, float b) {
    return a == 0 ? b == 0 : std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

Tally check(std::uint64_t first, std::uint64_t last) {
    Tally tally;
    for (std::uint64_t i = first; i < last; ++i) {
        const auto bits = static_cast<std::uint32_t>(i);
        const auto value = std::bit_cast<float>(bits);
        if (!std::isfinite(value)) {
            continue;
        }
        ++tally.checked;
        const std::string text = singleToText(value);
        const float direct = textToSingle(text);
        if (!same(direct, value)) {
            ++tally.misread;
            report("textToSingle", bits, text, direct);
        }
        const auto viaDouble = static_cast<float>(textToNumber(text));
        if (!same(viaDouble, value)) {
            ++tally.twiceRounded;
            report("textToNumber", bits, text, viaDouble);
        }
    }
    return tally;
}

} // namespace

int main(int argc, char* argv[]) {
    const unsigned threads = argc > 1 ? static_cast<unsigned>(std::max(1, std::atoi(argv[1])))
                                      : std::max(1u, std::thread::hardware_concurrency());
    constexpr std::uint64_t all = std::uint64_t{1} << 32;
    std::vector<Tally> tallies(threads);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back(
            [&, t] { tallies[t] = check(all * t / threads, all * (t + 1) / threads); });
    }
    Tally total;
    for (unsigned t = 0; t < threads; ++t) {
        workers[t].join();
        total.checked += tallies[t].checked;
        total.misread += tallies[t].misread;
        total.twiceRounded += tallies[t].twiceRounded;
    }
    std::printf("finite singles checked: %llu; misread by textToSingle: %llu; by textToNumber "
                "rounded to a single: %llu\n",
                static_cast<unsigned long long>(total.checked),
                static_cast<unsigned long long>(total.misread),
                static_cast<unsigned long long>(total.twiceRounded));
    return total.misread == 0 ? 0 : 1;
}
