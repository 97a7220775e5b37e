#include "page/SheetExport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>

#include "sheet/SceneComposer.h"
#include "page/SheetPage.h"
#include "sheet/SheetBlock.h"
#include "qtcanvas/QtCanvas.h"

namespace {
// The resolution of the page's arithmetic for the vector formats: fine
// enough that the pixel grid of the layout is invisible on paper.
constexpr int kVectorDpi = 1200;

bool Fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

// Why drawing the pages failed: the device took no painter, or the page
// asked for is not one the sheet has.
enum class Painted { Ok, NoDevice, NoSuchPage };

// Paints the sheet's pages on device, which is W x H pixels for the chosen
// paper: every page with a page break between them (a PDF), or only the page
// the setup asks for (SVG, PNG). pageCount tells how many the sheet has.
Painted Paint(SceneComposer& planer, QPaintDevice& device, int W, int H, const PageSetup& setup,
              const SheetFields& fields, const SheetContent& content, QPdfWriter* everyPage, int& pageCount) {
    QtCanvas canvas;
    canvas.Attach(&device);
    if (!canvas.IsAttached()) return Painted::NoDevice;
    const int widthMM = SheetPageWidthMM(setup);
    const SheetPageSet pages = PlanPages(planer, canvas, W, H, widthMM, fields, content);
    pageCount = static_cast<int>(pages.pages.size());
    if (everyPage) {
        for (int i = 0; i < pageCount; ++i) {
            if (i > 0) everyPage->newPage();
            DrawPage(planer, canvas, device, W, H, widthMM, fields, content, pages, i);
        }
    } else {
        if (setup.sheetPage < 1 || setup.sheetPage > pageCount) {
            canvas.Detach();
            return Painted::NoSuchPage;
        }
        DrawPage(planer, canvas, device, W, H, widthMM, fields, content, pages, setup.sheetPage - 1);
    }
    canvas.Detach();
    return Painted::Ok;
}

Painted WritePdf(SceneComposer& planer, QSaveFile& file, const PageSetup& setup, const SheetFields& fields,
                 const SheetContent& content, int& pageCount) {
    QPdfWriter writer(&file);
    writer.setCreator(QStringLiteral("Liftora Viva-Vizizav"));
    writer.setTitle(QString::fromStdString(fields.title));
    writer.setResolution(kVectorDpi);
    writer.setPageLayout(SheetPageLayout(setup));
    const QSize size = SheetPagePixels(setup, kVectorDpi);
    return Paint(planer, writer, size.width(), size.height(), setup, fields, content, &writer, pageCount);
}

Painted WriteSvg(SceneComposer& planer, QSaveFile& file, const PageSetup& setup, const SheetFields& fields,
                 const SheetContent& content, int& pageCount) {
    // SVG user units are 1/96 inch; at a finer grid the generator keeps the
    // physical size through width and height in millimetres.
    QSvgGenerator svg;
    const QSize size = SheetPagePixels(setup, kVectorDpi);
    svg.setOutputDevice(&file);
    svg.setResolution(kVectorDpi);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QString::fromStdString(fields.title));
    return Paint(planer, svg, size.width(), size.height(), setup, fields, content, nullptr, pageCount);
}

Painted WritePng(SceneComposer& planer, QSaveFile& file, const PageSetup& setup, const SheetFields& fields,
                 const SheetContent& content, int& pageCount) {
    const QSize size = SheetPagePixels(setup, setup.dpi);
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return Painted::NoDevice;
    const int dotsPerMetre = static_cast<int>(std::lround(setup.dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    const Painted painted = Paint(planer, image, size.width(), size.height(), setup, fields, content, nullptr, pageCount);
    if (painted != Painted::Ok) return painted;
    return image.save(&file, "PNG") ? Painted::Ok : Painted::NoDevice;
}
}  // namespace

std::optional<SheetPaper> PaperFromName(const QString& name) {
    const QString n = name.trimmed().toLower();
    if (n == "a4") return SheetPaper::A4;
    if (n == "a3") return SheetPaper::A3;
    if (n == "letter") return SheetPaper::Letter;
    if (n == "legal") return SheetPaper::Legal;
    return std::nullopt;
}

QPageSize::PageSizeId PaperSizeId(SheetPaper paper) {
    switch (paper) {
        case SheetPaper::A3: return QPageSize::A3;
        case SheetPaper::Letter: return QPageSize::Letter;
        case SheetPaper::Legal: return QPageSize::Legal;
        case SheetPaper::A4: break;
    }
    return QPageSize::A4;
}

QPageLayout SheetPageLayout(const PageSetup& setup) {
    return QPageLayout(QPageSize(PaperSizeId(setup.paper)),
                       setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

QSize SheetPagePixels(const PageSetup& setup, int dpi) { return SheetPageLayout(setup).fullRectPixels(dpi).size(); }

int SheetPageWidthMM(const PageSetup& setup) {
    return static_cast<int>(std::lround(SheetPageLayout(setup).fullRect(QPageLayout::Millimeter).width()));
}

bool ExportSheet(SceneComposer& planer, const SheetFields& fields, const SheetContent& content, const QString& path,
                 const PageSetup& setup, QString* error) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != "pdf" && suffix != "svg" && suffix != "png")
        return Fail(error, QStringLiteral("Unknown file type \"%1\": the sheet exports as .pdf, .svg or .png.")
                               .arg(suffix.isEmpty() ? path : "." + suffix));
    if (!planer.Form) return Fail(error, QStringLiteral("The planner has no form to draw the plan from."));
    if (suffix == "png" && (setup.dpi < 10 || setup.dpi > 2400))
        return Fail(error, QStringLiteral("A resolution of %1 dpi is outside 10 to 2400 dpi.").arg(setup.dpi));

    // Qt's reasons ("No such file or directory") do not say which file.
    auto failedOn = [&](const QSaveFile& f) { return Fail(error, QStringLiteral("%1: %2").arg(path, f.errorString())); };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return failedOn(file);
    int pageCount = 0;
    Painted painted = Painted::NoDevice;
    if (suffix == "pdf")
        painted = WritePdf(planer, file, setup, fields, content, pageCount);
    else if (suffix == "svg")
        painted = WriteSvg(planer, file, setup, fields, content, pageCount);
    else
        painted = WritePng(planer, file, setup, fields, content, pageCount);
    if (painted != Painted::Ok) {
        file.cancelWriting();
        if (painted == Painted::NoSuchPage)
            return Fail(error, QStringLiteral("%1: the sheet has no page %2 (it has %3)")
                                   .arg(path)
                                   .arg(setup.sheetPage)
                                   .arg(pageCount));
        return Fail(error, QStringLiteral("The page could not be drawn into %1.").arg(path));
    }
    if (!file.commit()) return failedOn(file);
    return true;
}
