#pragma once
// A decoded picture held without any toolkit type, so that drawing code and
// its tests stay free of the GUI library.
#include <cstdint>
#include <vector>

struct RasterImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xFFRRGGBB, row after row
    bool IsEmpty() const { return width <= 0 || height <= 0 || pixels.empty(); }
};
