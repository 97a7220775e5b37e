#pragma once
// Access to the texts and pictures built into the program through the Qt
// resource system.
#include "platform/RasterImage.h"

// Lets the language table read "ID_LANG_DE" and "ID_LANG_EN" from the
// built-in resources. Call once before the first cLanguage::Load.
void InstallQtResourceReaders();

// The built-in pictures, decoded on first use and kept for the program's
// lifetime; an empty image when a picture cannot be read.
const RasterImage& WatermarkImage();
const RasterImage& LogoImage();
