#pragma once
// Decodes the built-in JPEG pictures (watermark, logo) with libjpeg.
#include <cstddef>

#include "platform/RasterImage.h"

// Decodes a whole JPEG file held in memory into 0xFFRRGGBB pixels. Returns
// false, leaving out untouched, when the data is not a complete, sound JPEG
// picture; it never aborts the program, whatever the bytes.
bool DecodeJpeg(const unsigned char* data, std::size_t size, RasterImage& out);
