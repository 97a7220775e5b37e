#pragma once
// Canvas over a QPainter: the screen bitmap (QImage), the page recording
// (QPicture) and the printer all draw through this one class.
//
// The canvas keeps its own pen, brush, font and origin, so a caller may
// detach it from one device and attach it to the next (the view does this
// when its bitmap is resized) without the scene losing its settings.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/Canvas.h"

class QtCanvas : public Canvas {
public:
    explicit QtCanvas(int fontPixelsPerInch = 96);
    QtCanvas(QPaintDevice* device, int fontPixelsPerInch);
    ~QtCanvas() override;

    // Starts painting on a device; ends painting on the previous one.
    void Attach(QPaintDevice* device);
    void Detach();
    bool IsAttached() const { return painter_ && painter_->isActive(); }
    QPainter* Painter() { return painter_.get(); }

    void SetPenColor(int color) override;
    int PenColor() const override { return penColor_; }
    void SetPenWidth(int width) override;
    int PenWidth() const override { return penWidth_; }
    void SetPenStyle(PenStyle style) override;
    PenStyle GetPenStyle() const override { return penStyle_; }
    void SetPenMode(PenMode mode) override;
    PenMode GetPenMode() const override { return penMode_; }

    void SetBrushColor(int color) override;
    int BrushColor() const override { return brushColor_; }
    void SetBrushStyle(BrushStyle style) override;
    BrushStyle GetBrushStyle() const override { return brushStyle_; }

    void SetFontName(const std::string& name) override;
    std::string FontName() const override { return fontName_; }
    void SetFontSize(int points) override;
    int FontSize() const override { return fontSize_; }
    void SetFontHeight(int pixels) override;
    void SetFontColor(int color) override;
    int FontColor() const override { return fontColor_; }
    void SetFontBold(bool bold) override;
    void SetFontPixelsPerInch(int ppi) override;
    int FontPixelsPerInch() const override { return fontPpi_; }

    void SetViewportOrg(int x, int y) override;
    CPoint GetViewportOrg() const override { return origin_; }
    void SetClipRect(int left, int top, int right, int bottom) override;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(const std::vector<CPoint>& points) override;
    void Polygon(const std::vector<CPoint>& points) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void FillRect(int left, int top, int right, int bottom) override;
    void SetPixel(int x, int y, int color) override;

    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;
    void TextOutRotated(int x, int y, const std::string& text, double angle) override;

    void StretchDraw(int left, int top, int right, int bottom, const RasterImage& image) override;

    static QColor ToQColor(int color);
    static QImage ToQImage(const RasterImage& image);

private:
    void ApplyPen();
    void ApplyBrush();
    void ApplyFont();
    void ApplyMode();
    void ApplyAll();
    QFont CurrentFont() const;
    // One-pixel lines are drawn pixel by pixel in the inverting mode, so that
    // the joints of a polyline are inverted once and the end pixel is left
    // out, as the erase-by-redraw of rubber bands needs.
    void DrawThinLine(int x0, int y0, int x1, int y1);
    bool Inverting() const { return penMode_ == PenMode::NotXor; }

    std::unique_ptr<QPainter> painter_;
    int penColor_ = 0;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    PenMode penMode_ = PenMode::Copy;
    int brushColor_ = 0xFFFFFF;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    std::string fontName_ = "Arial";
    int fontSize_ = 8;
    int fontHeightPx_ = 0;  // > 0 when the font was given as a cell height
    bool fontBold_ = false;
    int fontColor_ = 0;
    int fontPpi_ = 96;
    CPoint origin_;
    CPoint pen_;  // current position (logical)
    bool clipOn_ = false;
    QRect clip_;

    // Cache of the last stretched picture: the watermark is drawn at the same
    // size on every redraw, so it is scaled once.
    const RasterImage* cachedSource_ = nullptr;
    QImage cachedImage_;
    QSize cachedSize_;
    QImage cachedScaled_;
};
