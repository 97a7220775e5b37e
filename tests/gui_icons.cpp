// The program's pictures are drawn by code; every name the window asks for,
// at the sizes it asks for, is pinned to a fingerprint of its pixels.
// Faults caught: a picture that changes when its drawing code is moved or
// reorganised (a pen set in the wrong order, a branch that now catches a
// name meant for another one), a name that stops drawing anything, and an
// unknown name that starts drawing something; and a picture the window asks
// for at a name or size the start-up helper does not draw ahead, which the
// main thread then draws on the way to the first frame. A plan button whose
// picture the window squeezes (the Open button's menu arrow once left it a
// dot) is caught by finding each picture whole in the button as shown.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <cstdlib>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>
#include <cstdint>
#include <string>
#include <thread>

#include "app/Icons.h"
#include "app/Unit_planer.h"
#include "support/ScratchSettings.h"

namespace {

// FNV-1a over the straight (not premultiplied) ARGB pixels, row by row, so
// the padding at the end of a scan line never counts.
std::uint64_t Fingerprint(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    std::uint64_t hash = 1469598103934665603ull;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int i = 0; i < image.width() * 4; ++i) {
            hash ^= line[i];
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

struct Case {
    const char* name;
    int width;
    int height;
    std::uint64_t hash;
};
// The sizes are those the window uses: tool buttons and panel pictures
// 16 (the plan buttons too), value panels 12, the language and info buttons 22 by 14, the
// program's icon 32. The pictures with letters are those of the fonts
// scripts/install-deps.sh installs (Liberation standing in for Arial).
const Case kCases[] = {
    {"select", 16, 16, 15557094399747851772ull},
    {"delete", 16, 16, 7464956634905875947ull},
    {"line", 16, 16, 12437549729894815183ull},
    {"polygon", 16, 16, 4404323504827705756ull},
    {"rectangle", 16, 16, 12271038184428991931ull},
    {"ellipse", 16, 16, 18025530524890186719ull},
    {"triangle", 16, 16, 5694197760649410608ull},
    {"arrow", 16, 16, 4109803250022949770ull},
    {"text", 16, 16, 6461019715615569915ull},
    {"dimension", 16, 16, 17237579620972872827ull},
    {"printpreview", 16, 16, 15846372848701360263ull},
    {"print", 16, 16, 10868040222670258323ull},
    {"grid_dots", 16, 16, 3556169910832754731ull},
    {"grid_lines", 16, 16, 11335294040695144843ull},
    {"grid_none", 16, 16, 1702511058883140515ull},
    {"gridreduce", 16, 16, 14076199821467074695ull},
    {"gridenlarge", 16, 16, 1826224870583415463ull},
    {"zoomall", 16, 16, 12952359327863840689ull},
    {"center", 16, 16, 12952359327863840689ull},
    {"hand", 16, 16, 1222274673023567040ull},
    {"info", 22, 14, 6622467770569882528ull},
    {"flag_de", 22, 14, 13691183067858267052ull},
    {"flag_en", 22, 14, 14396647017888760ull},
    {"yes", 16, 16, 9321871990639170660ull},
    {"no", 16, 16, 7464956634905875947ull},
    {"chassis0", 16, 16, 3050096160150660455ull},
    {"chassis90", 16, 16, 6188251850447384059ull},
    {"outrigger", 16, 16, 8378067088467346567ull},
    {"rotateaxle", 16, 16, 15167515479430406590ull},
    {"rotationheight", 16, 16, 6295265452258789751ull},
    {"boomlength", 16, 16, 13500522859227182230ull},
    {"boomangle", 16, 16, 16659750048440326652ull},
    {"extlength", 16, 16, 16018716807192008734ull},
    {"extangle", 16, 16, 8615510145364001376ull},
    {"radius", 16, 16, 17323124215878646590ull},
    {"boomheight", 16, 16, 13500522859227182230ull},
    {"cancel", 16, 16, 11680812765138769891ull},
    {"up", 16, 16, 3845428254906960511ull},
    {"down", 16, 16, 5391537963944582251ull},
    {"left", 16, 16, 5767357621765970887ull},
    {"right", 16, 16, 4978455349092878431ull},
    {"more_right", 16, 16, 14858183690862595859ull},
    {"more_down", 16, 16, 8472619576518530563ull},
    {"newplan", 16, 16, 18441739529912570496ull},
    {"openplan", 16, 16, 10192273742358897184ull},
    {"saveplan", 16, 16, 18098041579997654441ull},
    {"saveplanas", 16, 16, 14938714872774436007ull},
    {"undo", 16, 16, 3357326073095095948ull},
    {"redo", 16, 16, 14646808600252925645ull},
    {"appicon", 32, 32, 5778898401847394033ull},
    {"appicon", 16, 16, 7016061320705870565ull},
    {"posx", 12, 12, 9706318269933963697ull},
    {"posy", 12, 12, 773858965277261167ull},
    {"lenx", 12, 12, 7874326184227732335ull},
    {"leny", 12, 12, 13036786160865248724ull},
    {"len", 12, 12, 7760968216244675548ull},
};

void ExpectEveryPictureKeepsItsPixels() {
    for (const Case& c : kCases) {
        const QPixmap pixmap = AppPixmap(c.name, c.width, c.height);
        ASSERT_EQ(pixmap.size(), QSize(c.width, c.height)) << c.name;
        EXPECT_EQ(Fingerprint(pixmap), c.hash) << c.name << " " << c.width << "x" << c.height;
    }
}

TEST(Icons, EveryPictureKeepsItsPixels) { ExpectEveryPictureKeepsItsPixels(); }

// At start-up a helper thread draws the pictures ahead, the lettered ones
// with its own font engines; the window then takes those. They must be the
// very pixels the main thread would have drawn.
TEST(Icons, PicturesDrawnAheadOnAHelperThreadAreTheSame) {
    std::thread helper(PrerenderPictures);
    helper.join();
    ExpectEveryPictureKeepsItsPixels();
}

TEST(Icons, AWindowBuiltAfterTheHelperDrawsNoPictureItself) {
    const ScratchSettings settings;
    ASSERT_TRUE(settings.isValid());
    std::thread helper(PrerenderPictures);
    helper.join();
    const std::size_t before = PicturesDrawnOnDemand();
    TFormPlaner window;
    window.PrepareFirstFrame();
    window.show();
    EXPECT_EQ(PicturesDrawnOnDemand(), before);
}

// Where something is drawn: in a picture its opaque part, in a button's
// shot what differs clearly from the bar's colour in its corner.
QRect DrawnPart(const QImage& image, bool picture) {
    const QRgb ground = image.pixel(0, 0);
    QRect part;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const bool drawn = picture ? qAlpha(p) >= 128
                                       : std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground)) +
                                                 std::abs(qBlue(p) - qBlue(ground)) > 60;
            if (drawn) part |= QRect(x, y, 1, 1);
        }
    return part;
}

TEST(Icons, EveryPlanButtonShowsItsWholePicture) {
    const ScratchSettings settings;
    ASSERT_TRUE(settings.isValid());
    TFormPlaner window;
    window.show();
    // Undo and redo come out of their disabled look after two changes and an undo.
    for (const char* length : {"14", "15"}) {
        window.edtMainBoomLength->setText(length);
        window.edtMainBoomLengthKeyUp(window.edtMainBoomLength);
        window.sbChassisOrientationClick();
    }
    window.tbUndoClick();
    const std::pair<QToolButton*, const char*> buttons[] = {
        {window.tbNewPlan, "newplan"},      {window.tbOpenPlan, "openplan"}, {window.tbSavePlan, "saveplan"},
        {window.tbSavePlanAs, "saveplanas"}, {window.tbUndo, "undo"},         {window.tbRedo, "redo"}};
    for (const auto& [button, name] : buttons) {
        ASSERT_TRUE(button->isEnabled()) << name;
        const QRect shown = DrawnPart(button->grab().toImage().convertToFormat(QImage::Format_ARGB32), false);
        const QRect own = DrawnPart(AppPixmap(name).toImage().convertToFormat(QImage::Format_ARGB32), true);
        // A little smaller is a button's margin at work; much smaller is a squeezed picture.
        EXPECT_GE(shown.width() * 5, own.width() * 4) << name;
        EXPECT_GE(shown.height() * 5, own.height() * 4) << name << " drawn " << shown.width() << "x"
                                                        << shown.height() << " of " << own.width() << "x"
                                                        << own.height();
    }
}

TEST(Icons, AnUnknownNameIsAnEmptyPicture) {
    const QImage image = AppPixmap("no such picture").toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
}

}  // namespace
