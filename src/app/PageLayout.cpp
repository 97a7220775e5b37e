#include "app/PageLayout.h"

#include <cmath>

namespace {
int Trunc(double v) {
    if (!std::isfinite(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

constexpr double kMargin = 10;   // mm on all four sides
constexpr double kHeader = 6;    // mm, the band with title and date
constexpr double kLogoW = 40;    // mm
constexpr double kLogoH = 10;    // mm
}  // namespace

PageLayout ComputePageLayout(int W, int H, int pageWidthMM) {
    PageLayout p;
    p.W = W;
    p.H = H;
    if (pageWidthMM <= 0) return p;
    const double k = static_cast<double>(W) / pageWidthMM;
    p.k = k;
    const int left = Trunc(kMargin * k);
    const int top = Trunc(kMargin * k);
    const int right = Trunc(W - kMargin * k);
    const int bottom = Trunc(H - kMargin * k);
    p.frame = {left, top, right, bottom};
    p.headerY = Trunc((kMargin + kHeader) * k);
    p.area = {left, p.headerY, right, bottom};
    p.textTop = Trunc((kMargin + 1) * k);
    p.titleLeft = Trunc((kMargin + 2) * k);
    p.footerTop = Trunc((H - kMargin * k) + k);
    p.dateRight = right;
    p.smallFont = Trunc(3 * k);
    p.titleFont = Trunc(4 * k);
    p.logoBox = {Trunc(W - kLogoW * k - kMargin * k), Trunc(kMargin * k + kHeader * k), right,
                 Trunc(kMargin * k + kHeader * k + kLogoH * k)};
    p.logoPicture = {Trunc(p.logoBox.L + k), Trunc(p.logoBox.T + k), Trunc(p.logoBox.R - k), Trunc(p.logoBox.B - k)};
    return p;
}

PreviewPlacement PlacePreview(int boxW, int boxH, int pageW, int pageH, bool portrait) {
    PreviewPlacement r;
    // The ratios are single precision, as the layout always computed them.
    const float bw = static_cast<float>(boxW);
    const float bh = static_cast<float>(boxH);
    if (portrait) {
        const float a = static_cast<float>(pageW) / static_cast<float>(pageH);
        if (bw / bh > a) {
            r.top = 10;
            r.height = boxH - 20;
            r.width = Trunc(a * static_cast<float>(r.height));
            r.left = boxW / 2 - r.width / 2;
        } else {
            r.left = 10;
            r.width = boxW - 20;
            r.height = Trunc(static_cast<float>(r.width) / a);
            r.top = boxH / 2 - r.height / 2;
        }
    } else {
        const float a = static_cast<float>(pageH) / static_cast<float>(pageW);
        if (bh / bw > a) {
            r.left = 10;
            r.width = boxW - 20;
            r.height = Trunc(a * static_cast<float>(r.width));
            r.top = boxH / 2 - r.height / 2;
        } else {
            r.top = 10;
            r.height = boxH - 20;
            r.width = Trunc(static_cast<float>(r.height) / a);
            r.left = boxW / 2 - r.width / 2;
        }
    }
    return r;
}
