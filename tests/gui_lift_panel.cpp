// The lift-check panel on the real window, offscreen: typing through the key
// filter, the figures and their band beside the boom's radius, unit switches,
// undo, the band limits kept with the settings, the crawler's tracks, and the
// lines the sheet prints. Guards against letters getting into a figure, a
// figure left from before an edit, a drifting value after unit switches, an
// undo that loses what was typed, limits forgotten at the next start, and a
// sheet without the check.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include "app/PlanHistory.h"
#include "app/Settings.h"
#include "app/Unit_planer.h"
#include "platform/NumberText.h"
#include "support/ScratchSettings.h"

namespace {

struct LiftPanel : ::testing::Test {
    ScratchSettings settings;
    std::unique_ptr<TFormPlaner> w;

    void SetUp() override {
        ASSERT_TRUE(settings.isValid());
        NumberText::SetDecimalSeparator('.');
        Open();
    }
    void Open() {
        w = std::make_unique<TFormPlaner>();
        w->resize(1200, 760);
        w->show();
        QApplication::processEvents();
        w->tbLiftCheck->click();
        QApplication::processEvents();
    }
    QLineEdit* edit(const char* name) {
        auto* e = w->findChild<QLineEdit*>(name);
        EXPECT_NE(e, nullptr) << name;
        return e;
    }
    QLabel* label(const char* name) { return w->findChild<QLabel*>(name); }
    // Typed as a user types: select all, then key by key through the filter.
    void type(const char* name, const QString& text) {
        QLineEdit* e = edit(name);
        e->setFocus();
        e->selectAll();
        if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
};

TEST_F(LiftPanel, FiguresFollowTheTypingAndTheBoomsRadius) {
    ASSERT_NE(w->dockLiftCheck, nullptr);
    EXPECT_TRUE(w->dockLiftCheck->isVisible());
    EXPECT_TRUE(w->tbLiftCheck->isChecked());

    // Letters and a second separator do not get in.
    type("edtLiftLoad", "8a.5.0x");
    EXPECT_EQ(edit("edtLiftLoad")->text(), "8.50");
    type("edtLiftCapacity", "10");
    EXPECT_EQ(label("lblLiftUtilisation")->text(), "Utilisation 85.0 %: critical lift");
    type("edtLiftRigging", "2");
    EXPECT_EQ(label("lblLiftUtilisation")->text(), "Utilisation 105.0 %: overload");
    EXPECT_EQ(label("lblLiftUtilisation")->palette().color(QPalette::Window), QColor(0xEF, 0x9A, 0x9A));

    // The radius beside the band is the window's, and follows the boom.
    EXPECT_EQ(label("lblLiftRadius")->text(), w->lblInfoRadius->text() + " m");
    const QString before = label("lblLiftRadius")->text();
    w->edtMainBoomAngle->setText("30.0");
    w->RefreshView();
    EXPECT_NE(label("lblLiftRadius")->text(), before);
    EXPECT_EQ(label("lblLiftRadius")->text(), w->lblInfoRadius->text() + " m");

    // Outrigger pad: pressure, its share, colour.
    type("edtLiftPadForce", "280");
    type("edtLiftPadWidth", "1.2");
    type("edtLiftPadLength", "1.2");
    type("edtLiftAllowedPressure", "200");
    EXPECT_EQ(label("lblLiftGround")->text(), "Ground pressure: 194.4 kPa = 97 %");
    type("edtLiftAllowedPressure", "150");
    EXPECT_EQ(label("lblLiftGround")->text(), "Ground pressure: 194.4 kPa = 130 %");
    EXPECT_EQ(label("lblLiftGround")->palette().color(QPalette::Window), QColor(0xEF, 0x9A, 0x9A));
}

// The window's top strip is laid out for its minimum width: the docked
// panel widens the window instead of squeezing the strip, or floats where
// the screen has no room for both (the offscreen screen is 800 pixels
// wide), and the language buttons stay in view, not under the panel.
TEST_F(LiftPanel, DockWidensTheWindowAndKeepsTheLanguageButtonsInView) {
    w->tbLiftCheck->click();  // closed
    QApplication::processEvents();
    EXPECT_FALSE(w->dockLiftCheck->isVisible());
    EXPECT_FALSE(w->tbLiftCheck->isChecked());
    w->resize(w->minimumSize());
    QApplication::processEvents();
    w->tbLiftCheck->click();
    QApplication::processEvents();
    ASSERT_TRUE(w->dockLiftCheck->isVisible());
    EXPECT_GE(w->NotebookMain->width(), w->minimumWidth());
    if (w->dockLiftCheck->isFloating()) {
        EXPECT_LT(w->screen()->availableGeometry().width(), w->minimumWidth() + w->dockLiftCheck->width());
        return;
    }
    const QRect flags(w->tbEnglish->mapTo(w.get(), QPoint(0, 0)), w->tbEnglish->size());
    EXPECT_LE(flags.right(), w->NotebookMain->geometry().right());
    EXPECT_FALSE(flags.intersects(w->dockLiftCheck->geometry()));
}

TEST_F(LiftPanel, BadOrMissingInputsAreMarkedAndGiveNoFigure) {
    // Nothing entered yet: nothing is marked.
    for (QLineEdit* e : w->dockLiftCheck->findChildren<QLineEdit*>())
        EXPECT_FALSE(e->property("marked").toBool()) << e->objectName().toStdString();
    EXPECT_FALSE(label("lblLiftBadInput")->isVisibleTo(w.get()));
    type("edtLiftCapacity", "10");
    EXPECT_TRUE(edit("edtLiftLoad")->property("marked").toBool());  // needed, empty
    EXPECT_TRUE(label("lblLiftBadInput")->isVisibleTo(w.get()));
    type("edtLiftLoad", "8");
    EXPECT_FALSE(edit("edtLiftLoad")->property("marked").toBool());
    EXPECT_FALSE(label("lblLiftBadInput")->isVisibleTo(w.get()));

    type("edtLiftRigging", ".");
    EXPECT_TRUE(edit("edtLiftRigging")->property("marked").toBool());
    EXPECT_EQ(label("lblLiftUtilisation")->text(), "Utilisation: not available");
    type("edtLiftCapacity", "0");
    type("edtLiftRigging", "");
    // Zero capacity: no division, no infinity.
    EXPECT_EQ(label("lblLiftUtilisation")->text(), "Utilisation: not available");
}

TEST_F(LiftPanel, UnitSwitchesShowTheStoredValuesAndUndoBringsBackTheTypedText) {
    type("edtLiftLoad", "12.5");
    type("edtLiftPadWidth", "1.2");
    w->rbImperial->click();
    EXPECT_EQ(edit("edtLiftLoad")->text(), "27557.783");
    EXPECT_EQ(edit("edtLiftPadWidth")->text(), "3.937");
    for (int i = 0; i < 20; ++i) {
        w->rbMetric->click();
        w->rbImperial->click();
    }
    w->rbMetric->click();
    EXPECT_EQ(edit("edtLiftLoad")->text(), "12.5");
    EXPECT_EQ(*w->CurrentPlan().lift.load, 12500.0);
    EXPECT_EQ(*w->CurrentPlan().lift.padWidth, 1.2);

    // Typing into one edit is one step; undo brings back the text before
    // it as it was typed, not as the stored value would show.
    type("edtLiftLoad", "12.50");
    type("edtLiftRigging", "0.3");
    type("edtLiftLoad", "9.75");
    EXPECT_TRUE(w->isWindowModified());
    w->tbUndoClick();
    EXPECT_EQ(edit("edtLiftLoad")->text(), "12.50");
    EXPECT_EQ(edit("edtLiftRigging")->text(), "0.3");
    EXPECT_EQ(*w->CurrentPlan().lift.load, 12500.0);
    w->tbUndoClick();
    EXPECT_EQ(edit("edtLiftRigging")->text(), "");
    w->tbRedoClick();
    w->tbRedoClick();
    EXPECT_EQ(edit("edtLiftLoad")->text(), "9.75");
    EXPECT_EQ(*w->CurrentPlan().lift.load, 9750.0);
}

TEST_F(LiftPanel, BandLimitsAreKeptForTheNextStartAndNewPlans) {
    type("edtLiftBandNormal", "70");
    type("edtLiftLoad", "7.2");
    type("edtLiftCapacity", "10");
    EXPECT_EQ(label("lblLiftUtilisation")->text(), "Utilisation 72.0 %: critical lift");
    EXPECT_EQ(QSettings(StoredSettings::Organisation, StoredSettings::Application)
                  .value(StoredSettings::LiftBandsKey)
                  .toString(),
              "70;90;100");

    // Limits out of order are not kept.
    type("edtLiftBandCritical", "60");
    EXPECT_TRUE(edit("edtLiftBandCritical")->property("marked").toBool());
    EXPECT_EQ(QSettings(StoredSettings::Organisation, StoredSettings::Application)
                  .value(StoredSettings::LiftBandsKey)
                  .toString(),
              "70;90;100");

    w->UndoHistory().Stack().setClean();  // no question about the plan
    w.reset();
    Open();
    EXPECT_EQ(edit("edtLiftBandNormal")->text(), "70");
    EXPECT_EQ(w->CurrentPlan().lift.thresholds.normalMax, 70.0);
    type("edtLiftBandNormal", "60");
    w->UndoHistory().Stack().setClean();
    w->tbNewPlanClick();
    EXPECT_EQ(edit("edtLiftBandNormal")->text(), "60");
}

TEST_F(LiftPanel, CrawlerShowsTracksAndTheSheetPrintsTheCheckInTheWindowsLanguage) {
    auto* pad = w->findChild<QGroupBox*>("grpLiftPad");
    auto* tracks = w->findChild<QGroupBox*>("grpLiftTracks");
    EXPECT_TRUE(pad->isVisibleTo(w.get()));
    EXPECT_FALSE(tracks->isVisibleTo(w.get()));
    w->cboCraneType->setCurrentIndex(5);
    QApplication::processEvents();
    EXPECT_FALSE(pad->isVisibleTo(w.get()));
    EXPECT_TRUE(tracks->isVisibleTo(w.get()));

    type("edtLiftTrackLoad", "1000");
    type("edtLiftMomentAcross", "-400");  // the filter lets a minus in here
    type("edtLiftMomentAlong", "1500");  // T = 600 kN, e = 2.5 m
    type("edtLiftTrackLength", "6");
    type("edtLiftTrackWidth", "1");
    type("edtLiftTrackGauge", "4");
    EXPECT_EQ(label("lblLiftGround")->text(), "Ground pressure: max 800.0 kPa");
    type("edtLiftMomentAlong", "1800");  // e = L/2
    EXPECT_EQ(edit("edtLiftMomentAcross")->text(), "-400");
    EXPECT_EQ(label("lblLiftGround")->text(), "Ground pressure: the crane tips");

    type("edtLiftLoad", "8");
    const std::vector<LiftLine> english = w->CurrentCraneData().liftCheck;
    ASSERT_FALSE(english.empty());
    EXPECT_EQ(english.front(), LiftLine("Load (estimated)", "8.00 t"));
    EXPECT_NE(std::find(english.begin(), english.end(), LiftLine("Heavier track T = V/2 + M across / g", "600.0 kN")),
              english.end());
    w->tbGerman->click();
    EXPECT_EQ(w->CurrentCraneData().liftCheck.front(), LiftLine("Last (geschätzt)", "8.00 t"));
    EXPECT_EQ(w->dockLiftCheck->windowTitle(), "Hubprüfung");
}

}  // namespace
