#pragma once
// Fits a picture into a pixel rectangle (the watermark and the page logo).
class Canvas;
struct RasterImage;

// Draws the picture centred into the pixel rectangle, keeping its aspect
// ratio; nothing is drawn for a missing or empty picture.
void DrawImageFitted(Canvas& canvas, int left, int top, int right, int bottom, const RasterImage* image);
