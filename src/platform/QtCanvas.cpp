#include "platform/QtCanvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QLineF>
#include <QPolygon>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Coordinates far outside any page make the rasteriser slow or overflow its
// fixed-point arithmetic; nothing the planner draws needs more than this.
constexpr int kCoordLimit = 1 << 22;

int ClampCoord(long long v) { return static_cast<int>(std::clamp<long long>(v, -kCoordLimit, kCoordLimit)); }

bool InLimit(long long v) { return v >= -kCoordLimit && v <= kCoordLimit; }

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

QColor QtCanvas::ToQColor(int color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

QImage QtCanvas::ToQImage(const RasterImage& image) {
    if (image.IsEmpty() || image.pixels.size() < static_cast<size_t>(image.width) * image.height) return {};
    QImage out(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
        std::copy_n(image.pixels.data() + static_cast<size_t>(y) * image.width, image.width, line);
    }
    return out;
}

QtCanvas::QtCanvas(int fontPixelsPerInch) : fontPpi_(fontPixelsPerInch) {}

QtCanvas::QtCanvas(QPaintDevice* device, int fontPixelsPerInch) : fontPpi_(fontPixelsPerInch) { Attach(device); }

QtCanvas::~QtCanvas() { Detach(); }

void QtCanvas::Attach(QPaintDevice* device) {
    Detach();
    if (!device) return;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(device)) {
        painter_.reset();
        return;
    }
    raster_ = device->devType() == QInternal::Image;
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    ApplyAll();
}

void QtCanvas::Detach() {
    FlushPoints();
    if (painter_) {
        if (painter_->isActive()) painter_->end();
        painter_.reset();
    }
    raster_ = false;
    ForgetApplied();
}

QPainter* QtCanvas::Painter() {
    FlushPoints();
    ForgetApplied();
    return painter_.get();
}

void QtCanvas::ForgetApplied() {
    appliedPen_.valid = false;
    appliedBrush_.valid = false;
    appliedModeValid_ = false;
    // Metrics depend on the device as well as on the font.
    measureMetrics_.reset();
    paintMetrics_.reset();
    paintFontKey_.clear();
    widths_.clear();
}

void QtCanvas::FontChanged() {
    font_.reset();
    measureMetrics_.reset();
    paintMetrics_.reset();
    paintFontKey_.clear();
    widths_.clear();
    ApplyFont();
}

void QtCanvas::ApplyAll() {
    ForgetApplied();
    ApplyPen();
    ApplyBrush();
    ApplyFont();
    ApplyMode();
    if (painter_) {
        if (clipOn_)
            painter_->setClipRect(clip_);
        else
            painter_->setClipping(false);
    }
}

void QtCanvas::ApplyPen() {
    if (!painter_) return;
    // The colour and width of a clear pen do not matter.
    if (appliedPen_.valid && appliedPen_.style == penStyle_ &&
        (penStyle_ == PenStyle::Clear || (appliedPen_.color == penColor_ && appliedPen_.width == penWidth_)))
        return;
    appliedPen_ = {true, penStyle_, penColor_, penWidth_};
    if (penStyle_ == PenStyle::Clear) {
        painter_->setPen(Qt::NoPen);
        return;
    }
    QPen pen(ToQColor(penColor_));
    pen.setWidth(penWidth_ <= 1 ? 0 : penWidth_);
    pen.setStyle(penStyle_ == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_->setPen(pen);
}

void QtCanvas::ApplyBrush() {
    if (!painter_) return;
    if (appliedBrush_.valid && appliedBrush_.style == brushStyle_ &&
        (brushStyle_ == BrushStyle::Clear || appliedBrush_.color == brushColor_))
        return;
    appliedBrush_ = {true, brushStyle_, brushColor_};
    if (brushStyle_ == BrushStyle::Clear)
        painter_->setBrush(Qt::NoBrush);
    else
        painter_->setBrush(ToQColor(brushColor_));
}

QFont QtCanvas::CurrentFont() const {
    QFont font(Q(fontName_));
    font.setBold(fontBold_);
    font.setStyleStrategy(QFont::PreferDefault);
    if (fontHeightPx_ > 0) {
        // A positive height is the cell height (ascent + descent); Qt sizes
        // fonts by their em, so scale by the face's cell-to-em ratio.
        QFont probe = font;
        probe.setPixelSize(100);
        const double cell = QFontMetricsF(probe).height();
        const int em = cell > 0 ? static_cast<int>(std::lround(fontHeightPx_ * 100.0 / cell)) : fontHeightPx_;
        font.setPixelSize(std::max(1, em));
    } else {
        // Points -> pixels at the canvas's own resolution, rounded as the
        // classic platform does (7 pt at 96 ppi gives a 9-pixel em).
        const int px = static_cast<int>(std::lround(std::abs(fontSize_) * fontPpi_ / 72.0));
        font.setPixelSize(std::max(1, px));
    }
    return font;
}

void QtCanvas::ApplyFont() {
    if (!font_) font_ = CurrentFont();
    if (painter_) painter_->setFont(*font_);
}

const QFontMetrics& QtCanvas::MeasureMetrics() {
    if (!font_) font_ = CurrentFont();
    if (!measureMetrics_) measureMetrics_.emplace(*font_, painter_ ? painter_->device() : nullptr);
    return *measureMetrics_;
}

const QFontMetrics& QtCanvas::PaintMetrics() {
    if (!paintMetrics_) paintMetrics_.emplace(painter_->font(), painter_->device());
    return *paintMetrics_;
}

void QtCanvas::ApplyMode() {
    if (!painter_) return;
    // Raster operations exist only on raster devices; pictures and printers
    // never receive transient figures.
    if (!raster_) return;
    if (appliedModeValid_ && appliedMode_ == penMode_) return;
    appliedModeValid_ = true;
    appliedMode_ = penMode_;
    painter_->setCompositionMode(Inverting() ? QPainter::RasterOp_NotSourceXorDestination
                                             : QPainter::CompositionMode_SourceOver);
}

void QtCanvas::SetPenColor(int color) {
    penColor_ = color;
    ApplyPen();
}
void QtCanvas::SetPenWidth(int width) {
    penWidth_ = width;
    ApplyPen();
}
void QtCanvas::SetPenStyle(PenStyle style) {
    penStyle_ = style;
    ApplyPen();
}
void QtCanvas::SetPenMode(PenMode mode) {
    penMode_ = mode;
    ApplyMode();
}
void QtCanvas::SetBrushColor(int color) {
    brushColor_ = color;
    ApplyBrush();
}
void QtCanvas::SetBrushStyle(BrushStyle style) {
    brushStyle_ = style;
    ApplyBrush();
}
void QtCanvas::SetFontName(const std::string& name) {
    if (name == fontName_) return;
    fontName_ = name;
    FontChanged();
}
void QtCanvas::SetFontSize(int points) {
    if (points == fontSize_ && fontHeightPx_ == 0) return;
    fontSize_ = points;
    fontHeightPx_ = 0;
    FontChanged();
}
void QtCanvas::SetFontHeight(int pixels) {
    const int height = std::max(1, pixels);
    if (height == fontHeightPx_) return;
    fontHeightPx_ = height;
    FontChanged();
}
void QtCanvas::SetFontColor(int color) { fontColor_ = color; }
void QtCanvas::SetFontBold(bool bold) {
    if (bold == fontBold_) return;
    fontBold_ = bold;
    FontChanged();
}
void QtCanvas::SetFontPixelsPerInch(int ppi) {
    const int value = ppi > 0 ? ppi : 96;
    if (value == fontPpi_) return;
    fontPpi_ = value;
    FontChanged();
}

void QtCanvas::SetViewportOrg(int x, int y) { origin_ = {x, y}; }

void QtCanvas::SetClipRect(int left, int top, int right, int bottom) {
    FlushPoints();
    clipOn_ = true;
    clip_ = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (painter_) painter_->setClipRect(clip_);
}

void QtCanvas::MoveTo(int x, int y) { pen_ = {x, y}; }

QImage* QtCanvas::InvertibleImage(QRect& area) { return Inverting() ? DirectImage(area) : nullptr; }

QImage* QtCanvas::DirectImage(QRect& area) {
    if (!raster_) return nullptr;
    auto* image = static_cast<QImage*>(painter_->device());
    // A shared bitmap would be copied by writing into it, away from the
    // painter; the painter handles that case (and other pixel formats).
    if (image->format() != QImage::Format_RGB32 || !image->isDetached()) return nullptr;
    area = image->rect();
    if (clipOn_) area = area.intersected(clip_);
    return image;
}

namespace {
// The raster operation not-xor on a 32-bit RGB pixel, as the painter does it.
inline void NotXor(quint32& pixel, quint32 source) { pixel = ~(source ^ pixel) | 0xff000000u; }
}  // namespace

void QtCanvas::InvertRect(const QRect& r, int color) {
    QRect area;
    QImage* image = InvertibleImage(area);
    // Large areas (the inside of the selection rectangle) are where the
    // painter's vectorised, threaded fill pays off.
    constexpr qint64 kLargestDirect = 16384;
    if (!image || static_cast<qint64>(r.width()) * r.height() > kLargestDirect) {
        painter_->fillRect(r, ToQColor(color));
        return;
    }
    const QRect run = r.intersected(area);
    if (run.isEmpty()) return;
    const quint32 source = ToQColor(color).rgb();
    uchar* const bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    for (int y = run.top(); y <= run.bottom(); ++y) {
        auto* line = reinterpret_cast<quint32*>(bits + y * stride);
        for (int x = run.left(); x <= run.right(); ++x) NotXor(line[x], source);
    }
}

void QtCanvas::DrawDevicePoints(const QPolygon& points) {
    QRect area;
    if (QImage* image = InvertibleImage(area)) {
        const quint32 source = ToQColor(penColor_).rgb();
        uchar* const bits = image->bits();
        const qsizetype stride = image->bytesPerLine();
        for (const QPoint& p : points)
            if (area.contains(p)) NotXor(reinterpret_cast<quint32*>(bits + p.y() * stride)[p.x()], source);
        AddDamage(points.boundingRect(), 1);
        return;
    }
    painter_->setPen(QPen(ToQColor(penColor_), 0));
    painter_->drawPoints(points);
    AddDamage(points.boundingRect(), 1);
    appliedPen_.valid = false;
    ApplyPen();
}

void QtCanvas::DrawThinLine(long long x0, long long y0, long long x1, long long y1) {
    if (x0 == x1 && y0 == y1) return;
    const int width = painter_->device() ? painter_->device()->width() : 0;
    const int height = painter_->device() ? painter_->device()->height() : 0;
    // A solid horizontal or vertical run covers exactly the pixels of the
    // Bresenham walk below; filling it as a one-pixel rectangle inverts each
    // of them once, at a fraction of the cost of plotting them one by one.
    // That is what keeps rubber bands and handle frames cheap.
    if (penStyle_ == PenStyle::Solid && (x0 == x1 || y0 == y1)) {
        // End pixel excluded: the run covers [from, to) in its direction.
        const long long xa = x0 == x1 ? x0 : (x0 < x1 ? x0 : x1 + 1);
        const long long xb = x0 == x1 ? x0 : (x0 < x1 ? x1 - 1 : x0);
        const long long ya = y0 == y1 ? y0 : (y0 < y1 ? y0 : y1 + 1);
        const long long yb = y0 == y1 ? y0 : (y0 < y1 ? y1 - 1 : y0);
        const long long l = std::max<long long>(xa, 0), r = std::min<long long>(xb, width - 1);
        const long long t = std::max<long long>(ya, 0), b = std::min<long long>(yb, height - 1);
        if (l > r || t > b) return;
        const QRect run(QPoint(static_cast<int>(l), static_cast<int>(t)), QPoint(static_cast<int>(r), static_cast<int>(b)));
        InvertRect(run, penColor_);
        AddDamage(run, 0);
        return;
    }
    // Bresenham without the end pixel, walked only over the steps whose pixel
    // can be on the device. The walk's state at any step has a closed form,
    // so a line reaching millions of pixels off the bitmap costs no more
    // than its visible part, and its pixels are exactly those of the walk
    // from the true start.
    const long long dx = x1 > x0 ? x1 - x0 : x0 - x1;
    const long long ady = y1 > y0 ? y1 - y0 : y0 - y1;
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    const bool xMajor = dx >= ady;
    const long long major = xMajor ? dx : ady;
    const long long minor = xMajor ? ady : dx;
    const long long steps = major;  // the pixels at steps 0 .. steps-1 are drawn

    // Steps whose pixel may fall inside the bitmap (with a pixel to spare):
    // along the major axis exactly, along the minor one from the ideal line.
    double kLo = 0, kHi = static_cast<double>(steps - 1);
    auto limit = [&](double start, int dir, double perStep, double lo, double hi) {
        // start + dir * perStep * k within [lo, hi]
        const double v = dir * perStep;
        if (v == 0) {
            if (start < lo || start > hi) kHi = -1;
            return;
        }
        double a = (lo - start) / v, b = (hi - start) / v;
        if (a > b) std::swap(a, b);
        kLo = std::max(kLo, a);
        kHi = std::min(kHi, b);
    };
    const double ratio = major == 0 ? 0 : static_cast<double>(minor) / static_cast<double>(major);
    if (xMajor) {
        limit(static_cast<double>(x0), sx, 1, -2, width + 1);
        limit(static_cast<double>(y0), sy, ratio, -3, height + 2);
    } else {
        limit(static_cast<double>(y0), sy, 1, -2, height + 1);
        limit(static_cast<double>(x0), sx, ratio, -3, width + 2);
    }
    if (!(kLo <= kHi)) return;
    const long long first = std::max<long long>(0, static_cast<long long>(std::floor(kLo)));
    const long long last = std::min<long long>(steps - 1, static_cast<long long>(std::ceil(kHi)));
    if (first > last) return;

    // After k steps the minor axis has moved floor((2 minor k + major) /
    // (2 major)) times; the error term follows from the two counts.
    const __int128 m = (static_cast<__int128>(2) * minor * first + major) / (static_cast<__int128>(2) * major);
    const long long moved = static_cast<long long>(m);
    long long x = xMajor ? x0 + sx * first : x0 + sx * moved;
    long long y = xMajor ? y0 + sy * moved : y0 + sy * first;
    const long long ddy = -ady;
    const __int128 wideErr = xMajor ? static_cast<__int128>(dx) + ddy - static_cast<__int128>(first) * ady +
                                          static_cast<__int128>(moved) * dx
                                    : static_cast<__int128>(dx) + ddy + static_cast<__int128>(first) * dx -
                                          static_cast<__int128>(moved) * ady;
    long long err = static_cast<long long>(wideErr);  // within a few times the line's extent

    QPolygon pts;
    pts.reserve(static_cast<int>(std::min<long long>(last - first + 1, 1 << 16)));
    const QRect bounds(-1, -1, width + 2, height + 2);
    for (long long k = first; k <= last; ++k) {
        const bool on = penStyle_ != PenStyle::Dot || (k & 1) == 0;
        if (on && bounds.contains(static_cast<int>(x), static_cast<int>(y)))
            pts.append(QPoint(static_cast<int>(x), static_cast<int>(y)));
        const long long e2 = 2 * err;
        if (e2 >= ddy) {
            err += ddy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    if (pts.isEmpty()) return;
    DrawDevicePoints(pts);
}

void QtCanvas::LineTo(int x, int y) {
    FlushPoints();
    if (painter_ && penStyle_ != PenStyle::Clear) {
        const long long x0 = static_cast<long long>(pen_.x) + origin_.x;
        const long long y0 = static_cast<long long>(pen_.y) + origin_.y;
        const long long x1 = static_cast<long long>(x) + origin_.x;
        const long long y1 = static_cast<long long>(y) + origin_.y;
        if (penWidth_ <= 1 && Inverting()) {
            DrawThinLine(x0, y0, x1, y1);
        } else if (x0 != x1 || y0 != y1) {
            if (InLimit(x0) && InLimit(y0) && InLimit(x1) && InLimit(y1)) {
                painter_->drawLine(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1));
            } else {
                PointD a{static_cast<double>(x0), static_cast<double>(y0)};
                PointD b{static_cast<double>(x1), static_cast<double>(y1)};
                if (!ClipSegment(a, b, LimitBox())) {
                    pen_ = {x, y};
                    return;
                }
                painter_->drawLine(QLineF(a.x, a.y, b.x, b.y));
            }
            AddDamage(QRect(QPoint(ClampCoord(std::min(x0, x1)), ClampCoord(std::min(y0, y1))),
                            QPoint(ClampCoord(std::max(x0, x1)), ClampCoord(std::max(y0, y1)))),
                      penWidth_ + 1);
        }
    }
    pen_ = {x, y};
}

void QtCanvas::Polyline(const std::vector<CPoint>& points) {
    if (points.empty()) return;
    const CPoint keep = pen_;
    MoveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) LineTo(points[i].x, points[i].y);
    pen_ = keep;  // Polyline does not move the current position
}

void QtCanvas::Polygon(const std::vector<CPoint>& points) {
    FlushPoints();
    if (!painter_ || points.size() < 2) return;
    QPolygon poly;
    poly.reserve(static_cast<int>(points.size()));
    bool inLimit = true;
    for (const auto& p : points) {
        const long long x = static_cast<long long>(p.x) + origin_.x;
        const long long y = static_cast<long long>(p.y) + origin_.y;
        if (!InLimit(x) || !InLimit(y)) {
            inLimit = false;
            break;
        }
        poly.append(QPoint(static_cast<int>(x), static_cast<int>(y)));
    }
    if (inLimit) {
        painter_->drawPolygon(poly);
        AddDamage(poly.boundingRect(), 2 * penWidth_ + 2);
        return;
    }
    std::vector<PointD> wide;
    wide.reserve(points.size());
    for (const auto& p : points)
        wide.push_back({static_cast<double>(p.x) + origin_.x, static_cast<double>(p.y) + origin_.y});
    DrawWidePolygon(ClipPolygon(wide, NearBox()));
}

void QtCanvas::DrawWidePolygon(const std::vector<PointD>& polygon) {
    if (polygon.size() < 2) return;
    QPolygonF poly;
    poly.reserve(static_cast<int>(polygon.size()));
    for (const auto& p : polygon) poly.append(QPointF(p.x, p.y));
    painter_->drawPolygon(poly);
    AddDamage(poly.boundingRect().toAlignedRect(), 2 * penWidth_ + 2);
}

BoxD QtCanvas::LimitBox() {
    return {-static_cast<double>(kCoordLimit), -static_cast<double>(kCoordLimit), static_cast<double>(kCoordLimit),
            static_cast<double>(kCoordLimit)};
}

BoxD QtCanvas::NearBox() const {
    // Far enough out that a wide pen on the box's edges leaves no mark.
    const double margin = 2.0 * penWidth_ + 16.0;
    QRect area;
    if (raster_ && painter_ && painter_->device())
        area = QRect(0, 0, painter_->device()->width(), painter_->device()->height());
    // A picture being recorded has no size yet; its clip is the page area.
    if (clipOn_) area = raster_ ? area.intersected(clip_) : clip_;
    if (area.isEmpty()) return LimitBox();
    return {area.left() - margin, area.top() - margin, area.left() + area.width() + margin,
            area.top() + area.height() + margin};
}

void QtCanvas::Rectangle(int left, int top, int right, int bottom) {
    FlushPoints();
    if (!painter_) return;
    const int l = ClampCoord(static_cast<long long>(std::min(left, right)) + origin_.x);
    const int r = ClampCoord(static_cast<long long>(std::max(left, right)) + origin_.x);
    const int t = ClampCoord(static_cast<long long>(std::min(top, bottom)) + origin_.y);
    const int b = ClampCoord(static_cast<long long>(std::max(top, bottom)) + origin_.y);
    if (r - l < 1 || b - t < 1) return;
    AddDamage(QRect(l, t, r - l, b - t), penWidth_ + 1);
    if (penStyle_ == PenStyle::Clear || penWidth_ > 1) {
        painter_->drawRect(QRect(l, t, r - l, b - t));
        return;
    }
    // One-pixel outline inside the box, right and bottom exclusive.
    if (Inverting()) {
        if (brushStyle_ == BrushStyle::Solid && r - l > 2 && b - t > 2)
            InvertRect(QRect(l + 1, t + 1, r - l - 2, b - t - 2), brushColor_);
        DrawThinLine(l, t, r - 1, t);
        DrawThinLine(r - 1, t, r - 1, b - 1);
        DrawThinLine(r - 1, b - 1, l, b - 1);
        DrawThinLine(l, b - 1, l, t);
    } else {
        if (brushStyle_ == BrushStyle::Solid && r - l > 2 && b - t > 2)
            painter_->fillRect(QRect(l + 1, t + 1, r - l - 2, b - t - 2), ToQColor(brushColor_));
        if (raster_ && penStyle_ == PenStyle::Solid) {
            // The four sides as one-pixel fills: the same pixels as the
            // painter's outline, for a fraction of its cost, which matters
            // in a sketch of thousands of rectangles.
            const QColor pen = ToQColor(penColor_);
            painter_->fillRect(QRect(l, t, r - l, 1), pen);
            if (b - t > 1) painter_->fillRect(QRect(l, b - 1, r - l, 1), pen);
            if (b - t > 2) {
                painter_->fillRect(QRect(l, t + 1, 1, b - t - 2), pen);
                if (r - l > 1) painter_->fillRect(QRect(r - 1, t + 1, 1, b - t - 2), pen);
            }
            return;
        }
        if (brushStyle_ != BrushStyle::Clear) {
            painter_->setBrush(Qt::NoBrush);
            appliedBrush_.valid = false;
        }
        painter_->drawRect(QRect(l, t, r - l - 1, b - t - 1));
        ApplyBrush();
    }
}

void QtCanvas::Ellipse(int left, int top, int right, int bottom) {
    FlushPoints();
    if (!painter_) return;
    const long long l = static_cast<long long>(std::min(left, right)) + origin_.x;
    const long long r = static_cast<long long>(std::max(left, right)) + origin_.x;
    const long long t = static_cast<long long>(std::min(top, bottom)) + origin_.y;
    const long long b = static_cast<long long>(std::max(top, bottom)) + origin_.y;
    if (r - l < 1 || b - t < 1) return;
    if (InLimit(l) && InLimit(r) && InLimit(t) && InLimit(b)) {
        const QRect box(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r - l), static_cast<int>(b - t));
        painter_->drawEllipse(QRect(box.left(), box.top(), std::max(0, box.width() - 1), std::max(0, box.height() - 1)));
        AddDamage(box, penWidth_ + 1);
        return;
    }
    // Too large for the rasteriser: the outline as a polygon, fine where it
    // crosses the bitmap and coarse elsewhere, then cut to the bitmap's
    // surroundings. The box is the one drawEllipse would be given above.
    const double cx = (static_cast<double>(l) + static_cast<double>(r) - 1) / 2;
    const double cy = (static_cast<double>(t) + static_cast<double>(b) - 1) / 2;
    const double rx = (static_cast<double>(r) - static_cast<double>(l) - 1) / 2;
    const double ry = (static_cast<double>(b) - static_cast<double>(t) - 1) / 2;
    const BoxD near = NearBox();
    DrawWidePolygon(ClipPolygon(EllipseOutline(cx, cy, rx, ry, near, 0.25), near));
}

void QtCanvas::FillRect(int left, int top, int right, int bottom) {
    FlushPoints();
    if (!painter_) return;
    const int l = ClampCoord(static_cast<long long>(left) + origin_.x);
    const int t = ClampCoord(static_cast<long long>(top) + origin_.y);
    const int r = ClampCoord(static_cast<long long>(right) + origin_.x);
    const int b = ClampCoord(static_cast<long long>(bottom) + origin_.y);
    if (r <= l || b <= t) return;
    painter_->fillRect(QRect(l, t, r - l, b - t), ToQColor(brushColor_));
    AddDamage(QRect(l, t, r - l, b - t), 0);
    // A scene starts by clearing the whole bitmap; texts not drawn
    // in the last one may make room for new ones.
    if (raster_ && QRect(l, t, r - l, b - t).contains(QRect(0, 0, painter_->device()->width(), painter_->device()->height())))
        textMasks_.NextFrame();
}

void QtCanvas::FlushPoints() {
    if (pendingPoints_.isEmpty() || !painter_) {
        pendingPoints_.clear();
        return;
    }
    painter_->setPen(QPen(ToQColor(pendingColor_), 0));
    painter_->drawPoints(pendingPoints_);
    AddDamage(pendingPoints_.boundingRect(), 0);
    pendingPoints_.clear();
    appliedPen_.valid = false;
    ApplyPen();
}

void QtCanvas::SetPixel(int x, int y, int color) {
    if (!painter_) return;
    const long long dx = static_cast<long long>(x) + origin_.x;
    const long long dy = static_cast<long long>(y) + origin_.y;
    if (std::llabs(dx) > kCoordLimit || std::llabs(dy) > kCoordLimit) return;
    // Grid dots come by the thousand: set them in the bitmap's memory,
    // which is what the painter's one-pixel point amounts to.
    QRect area;
    if (QImage* image = DirectImage(area)) {
        const QPoint p(static_cast<int>(dx), static_cast<int>(dy));
        if (area.contains(p)) {
            reinterpret_cast<quint32*>(image->bits() + p.y() * image->bytesPerLine())[p.x()] = ToQColor(color).rgb();
            AddDamage(QRect(p, QSize(1, 1)), 0);
        }
        return;
    }
    // Pictures and printers record every command: the grid's thousands of
    // dots go in as one list per colour instead of a pen change and a point
    // each, which made the page metafile many times larger.
    if (!raster_) {
        if (!pendingPoints_.isEmpty() && pendingColor_ != color) FlushPoints();
        pendingColor_ = color;
        pendingPoints_.append(QPoint(static_cast<int>(dx), static_cast<int>(dy)));
        return;
    }
    // A pixel is set, never inverted, whatever the pen mode.
    const bool inverted = raster_ && (Inverting() || !appliedModeValid_);
    if (inverted) painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->setPen(QPen(ToQColor(color), 0));
    painter_->drawPoint(static_cast<int>(dx), static_cast<int>(dy));
    AddDamage(QRect(static_cast<int>(dx), static_cast<int>(dy), 1, 1), 0);
    appliedPen_.valid = false;
    ApplyPen();
    if (inverted) {
        appliedModeValid_ = false;
        ApplyMode();
    }
}

void QtCanvas::TextOut(int x, int y, const std::string& text) { TextOutRotated(x, y, text, 0.0); }

int QtCanvas::TextWidth(const std::string& text) {
    const auto known = widths_.find(text);
    if (known != widths_.end()) return known->second;
    const int width = MeasureMetrics().horizontalAdvance(Q(text));
    // A bound on the memory; a sketch rarely has this many different texts.
    if (widths_.size() >= 4096) widths_.clear();
    widths_.emplace(text, width);
    return width;
}

int QtCanvas::TextHeight(const std::string&) { return MeasureMetrics().height(); }

void QtCanvas::TextOutRotated(int x, int y, const std::string& text, double angle) {
    FlushPoints();
    if (!painter_ || text.empty()) return;
    const long long dx = static_cast<long long>(x) + origin_.x;
    const long long dy = static_cast<long long>(y) + origin_.y;
    if (std::llabs(dx) > kCoordLimit || std::llabs(dy) > kCoordLimit) return;
    // Whole tenths of a degree, counter-clockwise on screen.
    const double tenths = std::trunc(angle * 10.0);
    // Upright text needs only a whole-pixel shift, which is undone exactly;
    // turned text keeps the painter's full state around the turn.
    const bool turned = tenths != 0;
    // The cache keys on the turn within one full circle.
    if (std::isfinite(tenths) && brushStyle_ != BrushStyle::Solid && !Inverting() &&
        DrawTextFromCache(dx, dy, text, static_cast<int>(std::fmod(tenths, 3600.0))))
        return;
    const QString s = Q(text);
    const QFontMetrics& fm = PaintMetrics();
    if (turned) painter_->save();
    painter_->translate(static_cast<double>(dx), static_cast<double>(dy));
    if (turned) painter_->rotate(-tenths / 10.0);
    if (brushStyle_ == BrushStyle::Solid && !Inverting())
        painter_->fillRect(QRect(0, 0, fm.horizontalAdvance(s), fm.height()), ToQColor(brushColor_));
    painter_->setPen(ToQColor(fontColor_));
    painter_->drawText(QPoint(0, fm.ascent()), s);
    if (trackDamage_) {
        // Glyphs may stand out of their cell a little; a cell height all
        // round is plenty.
        AddDamage(painter_->transform().mapRect(QRect(0, 0, fm.horizontalAdvance(s), fm.height())), fm.height());
    }
    if (turned) {
        painter_->restore();
    } else {
        painter_->translate(-static_cast<double>(dx), -static_cast<double>(dy));
        appliedPen_.valid = false;
        ApplyPen();
    }
}

bool QtCanvas::DrawTextFromCache(long long x, long long y, const std::string& text, int tenths) {
    QRect area;
    QImage* image = DirectImage(area);
    if (image == nullptr) return false;
    if (paintFontKey_.empty()) paintFontKey_ = painter_->font().key().toStdString();
    const TextMaskCache::Picture mask = textMasks_.Get(text, painter_->font(), paintFontKey_, tenths);
    if (mask.image == nullptr) return false;
    const QRect placed(static_cast<int>(x) + mask.offset.x(), static_cast<int>(y) + mask.offset.y(),
                       mask.image->width(), mask.image->height());
    const QRect target = placed.intersected(area);
    if (target.isEmpty()) return true;
    // The painter's own blend for grey-scale glyph coverage.
    const QRgb colour = ToQColor(fontColor_).rgb();
    const unsigned cr = qRed(colour), cg = qGreen(colour), cb = qBlue(colour);
    uchar* const bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    const qsizetype maskStride = mask.image->bytesPerLine();
    const uchar* maskBits = mask.image->constBits();
    const int width = target.width();
    for (int row = target.top(); row <= target.bottom(); ++row) {
        const uchar* cover = maskBits + (row - placed.top()) * maskStride + (target.left() - placed.left());
        auto* d = reinterpret_cast<quint32*>(bits + row * stride) + target.left();
        for (int i = 0; i < width; ++i) {
            const unsigned a = cover[i];
            if (a == 0) continue;
            if (a == 255) {
                d[i] = colour | 0xff000000u;
                continue;
            }
            const unsigned b = 255 - a, p = d[i];
            const unsigned r = (cr * a + ((p >> 16) & 0xff) * b + 127) / 255;
            const unsigned g = (cg * a + ((p >> 8) & 0xff) * b + 127) / 255;
            const unsigned bl = (cb * a + (p & 0xff) * b + 127) / 255;
            d[i] = 0xff000000u | (r << 16) | (g << 8) | bl;
        }
    }
    AddDamage(target, 0);
    return true;
}

void QtCanvas::StretchDraw(int left, int top, int right, int bottom, const RasterImage& image) {
    FlushPoints();
    if (!painter_ || image.IsEmpty()) return;
    const int l = ClampCoord(static_cast<long long>(left) + origin_.x);
    const int t = ClampCoord(static_cast<long long>(top) + origin_.y);
    const int r = ClampCoord(static_cast<long long>(right) + origin_.x);
    const int b = ClampCoord(static_cast<long long>(bottom) + origin_.y);
    if (r <= l || b <= t) return;
    if (image.pixels.size() < static_cast<size_t>(image.width) * image.height) return;
    const bool sameSource = cachedSource_ == &image && cachedWidth_ == image.width && cachedHeight_ == image.height;
    if (!sameSource) {
        cachedSource_ = &image;
        cachedWidth_ = image.width;
        cachedHeight_ = image.height;
        cachedImage_ = QImage();
        cachedSize_ = QSize();
    }
    const QSize size(r - l, b - t);
    if (!raster_) {
        // Vector targets keep the full picture and the device scales it, but
        // never more pixels than the target area has: a page metafile stores
        // every picture it is given in full, which for the small preview
        // page costs more than drawing the whole scene.
        const bool smaller = size.width() < image.width && size.height() < image.height;
        const QSize keep = smaller ? size : QSize(image.width, image.height);
        if (cachedImage_.isNull() || cachedImage_.size() != keep) {
            const QImage source(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                                static_cast<qsizetype>(image.width) * 4, QImage::Format_RGB32);
            cachedImage_ = smaller ? source.scaled(keep, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : source.copy();
        }
        painter_->drawImage(QRect(QPoint(l, t), size), cachedImage_);
        AddDamage(QRect(QPoint(l, t), size), 1);
        return;
    }
    if (cachedSize_ != size) {
        // Scaled straight from the picture's own pixels (same layout as a
        // 32-bit RGB image), without a full-size copy first; only the scaled
        // result is kept.
        const QImage source(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                            static_cast<qsizetype>(image.width) * 4, QImage::Format_RGB32);
        // At its own size scaled() would hand back the borrowed pixels
        // themselves, which must not outlive this call.
        cachedScaled_ = size == source.size() ? source.copy()
                                              : source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        cachedSize_ = size;
    }
    painter_->drawImage(QPoint(l, t), cachedScaled_);
    AddDamage(QRect(QPoint(l, t), size), 1);
}

bool QtCanvas::VisibleRect(int& left, int& top, int& right, int& bottom) const {
    if (!painter_ || !raster_ || !painter_->isActive() || !painter_->device()) return false;
    QRect area(0, 0, painter_->device()->width(), painter_->device()->height());
    if (clipOn_) area = area.intersected(clip_);
    left = area.left() - origin_.x;
    top = area.top() - origin_.y;
    right = area.left() + area.width() - origin_.x;
    bottom = area.top() + area.height() - origin_.y;
    return true;
}

void QtCanvas::TrackDamage(bool on) {
    trackDamage_ = on;
    damage_.clear();
    damageBounds_ = QRect();
}

void QtCanvas::AddDamage(const QRect& area, int margin) {
    if (!trackDamage_ || area.isEmpty()) return;
    const QRect grown = area.adjusted(-margin, -margin, margin, margin);
    damageBounds_ = damageBounds_.united(grown);
    if (damage_.size() < 48) damage_.push_back(grown);
}

QRegion QtCanvas::TakeDamage() {
    QRegion region;
    if (damage_.size() < 48) {
        for (const QRect& r : damage_) region += r;
    } else {
        region = damageBounds_;
    }
    damage_.clear();
    damageBounds_ = QRect();
    return region;
}
