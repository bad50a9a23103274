/*
 * Decides whether a frequency fits one of four synthesizer grids. Each public check passes its
 * grid table to isOnGrid, and isFrequencySynthesizable tries them in turn.
 */
#include "SynthesizerGrid.h"

#include "NumberText.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double intermediateMHz = 21.4;
constexpr int64_t lowestWord = 1056;
constexpr int64_t highestWord = 131071;
// Far beyond any frequency a pager receives, and safe to convert to 64 bits.
constexpr double largestHz = 1.0e15;

// referenceMHz divides the oscillator frequency to give the divider word; dividers and stepsHz are
// indexed by the frequency range chosen in isOnGrid.
struct Grid {
    double referenceMHz;
    // Below 200 MHz, below 900 MHz, from 900 MHz.
    int32_t dividers[3];
    int64_t stepsHz[3];
};

bool isOnGrid(const Grid& grid, double frequencyMHz)
{
    if (!std::isfinite(frequencyMHz)) {
        return false;
    }
    const int range = frequencyMHz < 200.0 ? 0 : (frequencyMHz < 900.0 ? 1 : 2);
    const int32_t divider = grid.dividers[range];
    const int64_t stepHz = grid.stepsHz[range];

    const double loMHz = frequencyMHz - intermediateMHz;
    const double loHz = roundHalfEven(loMHz * 1.0e6);
    // Example with grid6250 at 150 MHz: the oscillator is at 128.6 MHz, and 128600000 Hz is 20576
    // steps of 6250. N = 128.6 / 1 / 0.00625 + 65536 = 86112, which lies inside 1056 to 131071, so
    // the check passes.
    const double word = roundHalfEven(loMHz / divider / grid.referenceMHz + 65536.0);
    // Values past the bound are rejected before the casts below, which would otherwise be
    // undefined for values beyond int64_t.
    if (std::fabs(loHz) > largestHz || std::fabs(word) > largestHz) {
        return false;
    }
    const auto loWholeHz = static_cast<int64_t>(loHz);
    const auto n = static_cast<int64_t>(word);
    return loWholeHz % stepHz == 0 && n >= lowestWord && n <= highestWord;
}

constexpr Grid grid6250{0.00625, {1, 2, 5}, {6250, 12500, 31250}};
constexpr Grid grid3125{0.003125, {2, 4, 10}, {3125, 6250, 15625}};
constexpr Grid grid2500{0.0025, {2, 4, 10}, {2500, 5000, 12500}};
constexpr Grid grid2000{0.002, {2, 4, 10}, {2000, 4000, 10000}};

} // namespace

bool isOnSynthesizerGrid6250(double frequencyMHz)
{
    return isOnGrid(grid6250, frequencyMHz);
}

bool isOnSynthesizerGrid3125(double frequencyMHz)
{
    return isOnGrid(grid3125, frequencyMHz);
}

bool isOnSynthesizerGrid2500(double frequencyMHz)
{
    return isOnGrid(grid2500, frequencyMHz);
}

bool isOnSynthesizerGrid2000(double frequencyMHz)
{
    return isOnGrid(grid2000, frequencyMHz);
}

bool isFrequencySynthesizable(double frequencyMHz)
{
    return isOnSynthesizerGrid6250(frequencyMHz) || isOnSynthesizerGrid3125(frequencyMHz)
        || isOnSynthesizerGrid2500(frequencyMHz) || isOnSynthesizerGrid2000(frequencyMHz);
}
