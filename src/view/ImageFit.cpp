#include "view/ImageFit.h"

#include "platform/Canvas.h"
#include "platform/RasterImage.h"

void DrawImageFitted(Canvas& canvas, int left, int top, int right, int bottom, const RasterImage* image) {
    if (image == nullptr || image->IsEmpty()) return;
    const int w = right - left;
    const int h = bottom - top;
    // A box without width has no ratio; drawing nothing is the quiet way out.
    if (w == 0) return;
    const double r = static_cast<double>(h) / w;
    const double q = static_cast<double>(image->height) / image->width;

    int l, tp, rt, bt;
    if (q > r) {
        // Relatively taller picture: full height, narrower width.
        const int cx = left + w / 2;
        const double half = h / q * 0.5;
        l = static_cast<int>(cx - half);
        rt = static_cast<int>(cx + half);
        tp = top;
        bt = bottom;
    } else {
        const int cy = top + h / 2;
        const double half = w * q * 0.5;
        l = left;
        rt = right;
        tp = static_cast<int>(cy - half);
        bt = static_cast<int>(cy + half);
    }
    canvas.StretchDraw(l, tp, rt, bt, *image);
}
