/*
 * Adds echoes to a rendered buffer by running its samples through a feedback delay line. Both
 * methods first fill a separate line from the dry samples and the line's own output one delay
 * back, and mix it in only afterwards, so the mix level never feeds back into the echoes.
 */
#include "Echo.h"

#include <algorithm>
#include <cmath>

namespace sfxsynth {

void Echo::ApplyOnce(std::vector<float>& buffer, std::size_t delaySamples, std::size_t maxTail) const {
    if (!IsOn() || delaySamples == 0 || buffer.empty()) return;
    const double fb = std::clamp(feedback, 0.0, 0.95);
    // Counts the repeats until feedback falls to a thousandth: at 0.5 that is 9.97, rounded up to
    // 10 delays of tail.
    const double repeats = fb > 0.0 ? std::ceil(std::log(1e-3) / std::log(fb)) : 1.0;
    const auto tail = std::min(maxTail, static_cast<std::size_t>(repeats) * delaySamples);
    const std::size_t dryCount = buffer.size();
    buffer.resize(dryCount + tail, 0.0f);
    std::vector<double> line(buffer.size(), 0.0);
    double smooth = 0.0;
    for (std::size_t i = delaySamples; i < buffer.size(); ++i) {
        const std::size_t j = i - delaySamples;
        const double in = (j < dryCount ? buffer[j] : 0.0) + fb * line[j];
        smooth += (1.0 - damping) * (in - smooth);
        line[i] = smooth;
    }
    for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] += static_cast<float>(mix * line[i]);
}

void Echo::ApplyLooped(std::vector<float>& buffer, std::size_t delaySamples) const {
    const std::size_t n = buffer.size();
    if (!IsOn() || delaySamples == 0 || n == 0) return;
    const double fb = std::clamp(feedback, 0.0, 0.95);
    // Go round the loop until the echoes have settled into their repeating state.
    const double echoesPerLoop = static_cast<double>(n) / static_cast<double>(delaySamples);
    // With feedback 0.5 and four echoes per loop, 16.6 repeats take 4.15 loops, so 6 passes run.
    const double loopsToFade = fb > 0.0 ? std::log(1e-5) / std::log(fb) / echoesPerLoop : 1.0;
    const int passes = std::clamp(static_cast<int>(std::ceil(loopsToFade)) + 1, 2, 16);
    std::vector<double> line(n, 0.0);
    double smooth = 0.0;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            // Taking the delay modulo n first keeps this unsigned sum from going below zero when
            // the delay exceeds the loop.
            const std::size_t j = (i + n - delaySamples % n) % n;
            const double in = buffer[j] + fb * line[j];
            smooth += (1.0 - damping) * (in - smooth);
            line[i] = smooth;
        }
    }
    for (std::size_t i = 0; i < n; ++i) buffer[i] += static_cast<float>(mix * line[i]);
}

}  // namespace sfxsynth
