#pragma once
// Shrinks a grey picture (one byte a pixel) by averaging, without a
// full-colour copy of it on the way: the watermark behind the view is kept
// grey, and scaling it through a colour copy would cost more memory than
// the picture itself.
#include <cstddef>
#include <cstdint>

// Each pixel of the result is the mean of the area of the source it covers;
// source pixels cut by the edge of that area count by the share of them
// inside it. The result must be no larger than the source either way, and
// neither may be empty.
void ShrinkGrey(const std::uint8_t* source, int sourceWidth, int sourceHeight, std::ptrdiff_t sourceStride,
                std::uint8_t* target, int targetWidth, int targetHeight, std::ptrdiff_t targetStride);
