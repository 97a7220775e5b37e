#pragma once
// Decodes the built-in JPEG pictures (watermark, logo) with libjpeg.
#include <cstddef>

#include "platform/RasterImage.h"

// How a grey (one-channel) JPEG picture is handed back: as 0xFFRRGGBB
// pixels like any other, or as one byte a pixel in RasterImage::grey.
enum class GreyPictures { AsPixels, AsBytes };

// Decodes a whole JPEG file held in memory into 0xFFRRGGBB pixels (or grey
// bytes, when asked for and the picture is grey). Returns false, leaving out
// untouched, when the data is not a complete, sound JPEG picture; it never
// aborts the program, whatever the bytes.
bool DecodeJpeg(const unsigned char* data, std::size_t size, RasterImage& out,
                GreyPictures grey = GreyPictures::AsPixels);
