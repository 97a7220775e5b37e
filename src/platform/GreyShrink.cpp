#include "platform/GreyShrink.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The source pixels each target pixel covers along one axis, with the share
// of the target pixel each of them makes up; flat, so the loops over them
// stay short and tight.
struct Taps {
    std::vector<int> first;   // first source pixel of each target pixel
    std::vector<int> count;   // how many source pixels it covers
    std::vector<int> offset;  // where its shares start in weights
    std::vector<float> weights;
};

Taps MakeTaps(int from, int to) {
    Taps taps;
    taps.first.reserve(static_cast<std::size_t>(to));
    taps.count.reserve(static_cast<std::size_t>(to));
    taps.offset.reserve(static_cast<std::size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double begin = i * step;
        const double end = std::min<double>(from, (i + 1) * step);
        const int first = static_cast<int>(begin);
        const int last = std::min(from - 1, static_cast<int>(std::ceil(end)) - 1);
        taps.first.push_back(first);
        taps.count.push_back(last - first + 1);
        taps.offset.push_back(static_cast<int>(taps.weights.size()));
        for (int k = first; k <= last; ++k)
            taps.weights.push_back(
                static_cast<float>((std::min(end, k + 1.0) - std::max(begin, static_cast<double>(k))) / step));
    }
    return taps;
}

void ShrinkLine(const std::uint8_t* line, const Taps& taps, float* out) {
    const std::size_t n = taps.first.size();
    for (std::size_t x = 0; x < n; ++x) {
        const std::uint8_t* p = line + taps.first[x];
        const float* w = taps.weights.data() + taps.offset[x];
        float sum = 0.0f;
        for (int j = 0; j < taps.count[x]; ++j) sum += p[j] * w[j];
        out[x] = sum;
    }
}

}  // namespace

void ShrinkGrey(const std::uint8_t* source, int sourceWidth, int sourceHeight, std::ptrdiff_t sourceStride,
                std::uint8_t* target, int targetWidth, int targetHeight, std::ptrdiff_t targetStride) {
    const Taps across = MakeTaps(sourceWidth, targetWidth);
    const Taps down = MakeTaps(sourceHeight, targetHeight);
    const std::size_t width = static_cast<std::size_t>(targetWidth);
    // Each source line is shrunk across once: neighbouring target lines
    // share at most the one source line on their border, so two shrunk
    // lines are kept.
    std::vector<float> lines(2 * width);
    int held[2] = {-1, -1};
    int older = 0;
    auto shrunk = [&](int row) -> const float* {
        for (int slot = 0; slot < 2; ++slot)
            if (held[slot] == row) return lines.data() + slot * width;
        const int slot = older;
        older = 1 - older;
        held[slot] = row;
        ShrinkLine(source + row * sourceStride, across, lines.data() + slot * width);
        return lines.data() + slot * width;
    };
    std::vector<float> sums(width);
    for (int y = 0; y < targetHeight; ++y) {
        std::fill(sums.begin(), sums.end(), 0.0f);
        const float* w = down.weights.data() + down.offset[static_cast<std::size_t>(y)];
        for (int r = 0; r < down.count[static_cast<std::size_t>(y)]; ++r) {
            const float* line = shrunk(down.first[static_cast<std::size_t>(y)] + r);
            for (std::size_t x = 0; x < width; ++x) sums[x] += line[x] * w[r];
        }
        std::uint8_t* out = target + y * targetStride;
        for (std::size_t x = 0; x < width; ++x)
            out[x] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(sums[x] + 0.5f), 0, 255));
    }
}
