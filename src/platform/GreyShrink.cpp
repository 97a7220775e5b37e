#include "platform/GreyShrink.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The source pixels one target pixel covers along one axis, with the share
// of the target pixel each of them makes up.
struct Span {
    int first = 0;
    std::vector<double> weights;
};

std::vector<Span> Spans(int from, int to) {
    std::vector<Span> spans(static_cast<std::size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double begin = i * step;
        const double end = std::min<double>(from, (i + 1) * step);
        Span& span = spans[static_cast<std::size_t>(i)];
        span.first = static_cast<int>(begin);
        const int last = std::min(from - 1, static_cast<int>(std::ceil(end)) - 1);
        for (int k = span.first; k <= last; ++k)
            span.weights.push_back((std::min(end, k + 1.0) - std::max(begin, static_cast<double>(k))) / step);
    }
    return spans;
}

}  // namespace

void ShrinkGrey(const std::uint8_t* source, int sourceWidth, int sourceHeight, std::ptrdiff_t sourceStride,
                std::uint8_t* target, int targetWidth, int targetHeight, std::ptrdiff_t targetStride) {
    const std::vector<Span> across = Spans(sourceWidth, targetWidth);
    const std::vector<Span> down = Spans(sourceHeight, targetHeight);
    std::vector<double> sums(static_cast<std::size_t>(targetWidth));
    for (int y = 0; y < targetHeight; ++y) {
        std::fill(sums.begin(), sums.end(), 0.0);
        const Span& rows = down[static_cast<std::size_t>(y)];
        for (std::size_t r = 0; r < rows.weights.size(); ++r) {
            const std::uint8_t* line = source + (rows.first + static_cast<std::ptrdiff_t>(r)) * sourceStride;
            for (int x = 0; x < targetWidth; ++x) {
                const Span& columns = across[static_cast<std::size_t>(x)];
                double sum = 0.0;
                for (std::size_t c = 0; c < columns.weights.size(); ++c)
                    sum += line[columns.first + static_cast<std::ptrdiff_t>(c)] * columns.weights[c];
                sums[static_cast<std::size_t>(x)] += sum * rows.weights[r];
            }
        }
        std::uint8_t* out = target + y * targetStride;
        for (int x = 0; x < targetWidth; ++x)
            out[x] = static_cast<std::uint8_t>(std::clamp(std::lround(sums[static_cast<std::size_t>(x)]), 0L, 255L));
    }
}
