#include "sheet/VerdictBand.h"

#include <algorithm>

#include "sheet/SheetBlock.h"

namespace {

// Lines of a figure in a check's cell; a longer one wraps to another line
// rather than being cut, as the height is worked out from the lines.
constexpr int kMostFigureLines = 6;

int LineHeight(int font) { return font + font / 4 + 1; }

struct Cell {
    std::vector<std::string> word, figure;
};

struct Laid {
    std::vector<std::string> heading;
    std::vector<Cell> cells;
    std::vector<std::string> critical, cut;
    int cellLines = 0;
};

Laid Lay(Canvas& c, const VerdictText& v, int width, int font, int pad) {
    Laid laid;
    c.SetFontHeight(font);
    c.SetFontBold(true);
    const int inner = width - 2 * pad;
    laid.heading = WrapText(c, v.overall.word, inner, kMostFigureLines);
    const int columns = static_cast<int>(std::max<std::size_t>(1, v.rows.size()));
    const int cellInner = width / columns - 2 * pad;
    for (const VerdictLine& row : v.rows) {
        Cell cell;
        c.SetFontBold(true);
        cell.word = WrapText(c, row.check + ": " + row.word, cellInner, 2);
        c.SetFontBold(false);
        cell.figure = WrapText(c, row.figure, cellInner, kMostFigureLines);
        laid.cellLines = std::max(laid.cellLines, static_cast<int>(cell.word.size() + cell.figure.size()));
        laid.cells.push_back(std::move(cell));
    }
    c.SetFontBold(true);
    if (!v.critical.empty()) laid.critical = WrapText(c, v.critical, inner, kMostFigureLines);
    if (!v.drawingCut.empty()) laid.cut = WrapText(c, v.drawingCut, inner, kMostFigureLines);
    c.SetFontBold(false);
    return laid;
}

int Height(const Laid& laid, int font, int pad) {
    const int line = LineHeight(font);
    int h = static_cast<int>(laid.heading.size()) * line + 2 * pad;
    h += laid.cellLines * line + 2 * pad;
    if (!laid.critical.empty()) h += static_cast<int>(laid.critical.size()) * line + 2 * pad;
    if (!laid.cut.empty()) h += static_cast<int>(laid.cut.size()) * line + 2 * pad;
    return h;
}

}  // namespace

int VerdictFill(CheckVerdict verdict) {
    switch (verdict) {
        case CheckVerdict::Ok: return 0xC9E6C8;     // light green
        case CheckVerdict::NotOk: return 0x9A9AEF;  // light red
        case CheckVerdict::NotChecked: return 0xEEEEEE;
    }
    return Colors::White;
}

int VerdictInk(CheckVerdict verdict) {
    switch (verdict) {
        case CheckVerdict::Ok: return 0x1E5E1B;     // dark green
        case CheckVerdict::NotOk: return 0x1C1CB7;  // dark red
        case CheckVerdict::NotChecked: return 0x424242;
    }
    return Colors::Black;
}

int VerdictBandHeight(Canvas& canvas, const VerdictText& verdict, int width, int font, int pad) {
    return Height(Lay(canvas, verdict, width, font, pad), font, pad);
}

void DrawVerdictBand(Canvas& c, const PixelRect& band, const VerdictText& v, int font, int pad) {
    const Laid laid = Lay(c, v, band.R - band.L, font, pad);
    const int line = LineHeight(font);
    auto box = [&](const PixelRect& r, int fill) {
        c.SetPenWidth(1);
        c.SetPenColor(Colors::Black);
        c.SetPenStyle(PenStyle::Solid);
        c.SetBrushStyle(BrushStyle::Solid);
        c.SetBrushColor(fill);
        c.Rectangle(r.L, r.T, r.R + 1, r.B + 1);
    };
    auto lines = [&](const std::vector<std::string>& text, int x, int y, int ink, bool bold) {
        c.SetBrushStyle(BrushStyle::Clear);
        c.SetFontBold(bold);
        c.SetFontColor(ink);
        for (const std::string& t : text) {
            c.TextOut(x, y, t);
            y += line;
        }
        return y;
    };
    c.SetFontHeight(font);
    int y = band.T;
    // The lift as a whole heads the band.
    const int headingB = y + static_cast<int>(laid.heading.size()) * line + 2 * pad;
    box({band.L, y, band.R, headingB}, VerdictFill(v.overall.verdict));
    lines(laid.heading, band.L + pad, y + pad, VerdictInk(v.overall.verdict), true);
    y = headingB;
    const int cellsB = y + laid.cellLines * line + 2 * pad;
    const int columns = static_cast<int>(std::max<std::size_t>(1, v.rows.size()));
    for (int i = 0; i < static_cast<int>(v.rows.size()); ++i) {
        const int L = band.L + (band.R - band.L) * i / columns;
        const int R = band.L + (band.R - band.L) * (i + 1) / columns;
        const VerdictLine& row = v.rows[static_cast<std::size_t>(i)];
        box({L, y, R, cellsB}, VerdictFill(row.verdict));
        const Cell& cell = laid.cells[static_cast<std::size_t>(i)];
        // The word bold in the verdict's ink, the figure below it.
        const int next = lines(cell.word, L + pad, y + pad, VerdictInk(row.verdict), true);
        lines(cell.figure, L + pad, next, Colors::Black, false);
    }
    y = cellsB;
    for (const std::vector<std::string>* extra : {&laid.critical, &laid.cut}) {
        if (extra->empty()) continue;
        const int b = y + static_cast<int>(extra->size()) * line + 2 * pad;
        // A critical lift and a cut drawing ask for the supervisor's eye,
        // not a failure: amber.
        box({band.L, y, band.R, b}, 0x80CCFF);
        lines(*extra, band.L + pad, y + pad, Colors::Black, true);
        y = b;
    }
    c.SetFontBold(false);
    c.SetFontColor(Colors::Black);
    c.SetBrushStyle(BrushStyle::Clear);
}
