#pragma once
// A decoded picture held without any toolkit type, so that drawing code and
// its tests stay free of the GUI library.
#include <cstddef>
#include <cstdint>
#include <vector>

struct RasterImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xFFRRGGBB, row after row
    // A grey picture may keep one byte a pixel here instead (pixels then
    // stays empty): a quarter of the memory for the same picture.
    std::vector<std::uint8_t> grey;
    bool IsGrey() const { return pixels.empty() && !grey.empty(); }
    bool IsEmpty() const { return width <= 0 || height <= 0 || (pixels.empty() && grey.empty()); }
    // Whether every pixel of the picture is there, in one form or the other.
    bool IsComplete() const {
        if (width <= 0 || height <= 0) return false;
        const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        return IsGrey() ? grey.size() >= count : pixels.size() >= count;
    }
};
