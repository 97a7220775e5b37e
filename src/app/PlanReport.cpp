#include "app/PlanReport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

#include <functional>

#include "app/CommandLine.h"
#include "app/Settings.h"
#include "crane/Ccranes.h"
#include "lift/LiftCheck.h"
#include "app/SheetExport.h"
#include "app/Unit_planer.h"

namespace {

QJsonValue Figure(const std::optional<double>& v) { return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null); }

// The lift check's figures for the plan as the window shows it: a chart is
// read at the radius the boom geometry gives, a capacity read for another
// set-up gives no utilisation, and only this crane's ground is checked (the
// others' figures are null). A figure that what was entered does not give
// is null, never 0.
QJsonObject LiftFigures(const TFormPlaner& window, const PlanState& plan) {
    const lift::LiftResult r = lift::checkLift(plan.lift, window.CurrentCraneNow());
    QJsonObject figures;
    figures.insert("grossLoad", Figure(r.grossLoad));
    figures.insert("capacity", Figure(r.capacity));
    figures.insert("utilisation", Figure(r.utilisation));
    figures.insert("band", r.band ? QJsonValue(lift::bandName(*r.band)) : QJsonValue(QJsonValue::Null));
    figures.insert("capacityStale", r.capacityStale ? QJsonValue(lift::capacityMemberName(*r.capacityStale))
                                                    : QJsonValue(QJsonValue::Null));
    figures.insert("padForce", Figure(r.padForce));
    figures.insert("padPressure", Figure(r.padPressure));
    figures.insert("padAreaNeeded", Figure(r.padAreaNeeded));
    figures.insert("padSideNeeded", Figure(r.padSideNeeded));
    figures.insert("padPressureShare", Figure(r.padPressureShare));
    figures.insert("trackPressureMax", Figure(r.trackPressureMax));
    figures.insert("trackPressureMin", Figure(r.trackPressureMin));
    figures.insert("trackTipping", r.trackTipping ? QJsonValue(*r.trackTipping) : QJsonValue(QJsonValue::Null));
    figures.insert("trackPressureShare", Figure(r.trackPressureShare));
    return figures;
}

// The window stores its choices as soon as it is built. A report is no use
// of the window, so it reads the user's choices from a copy and writes to
// the copy, which goes with the temporary folder.
class ScratchSettings {
public:
    ScratchSettings() {
        const QString user = QSettings(StoredSettings::Organisation, StoredSettings::Application).fileName();
        if (!folder_.isValid()) return;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
        const QString copy = QSettings(StoredSettings::Organisation, StoredSettings::Application).fileName();
        QDir().mkpath(QFileInfo(copy).path());
        QFile::copy(user, copy);
    }

private:
    QTemporaryDir folder_;
};

QString LabelText(const TFormPlaner& window, const char* name) {
    const QLabel* label = window.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}

// Both commands read their figures off a hidden window that shows the plan;
// a plan that did not read ends them with its one line.
int WithPlanShown(const PlanReadResult& read, const std::function<int(TFormPlaner&)>& work) {
    if (!read) {
        PrintError(QString::fromStdString(read.error));
        return 1;
    }
    const ScratchSettings settings;
    TFormPlaner window;
    window.ShowPlan(*read.plan);
    return work(window);
}

}  // namespace

int PrintPlanReport(const QString& path, const PlanReadResult& read) {
    return WithPlanShown(read, [&](TFormPlaner& window) {
        QJsonObject report;
        report.insert("file", path);
        report.insert("unit", read.plan->unit == DisplayUnit::Imperial ? "ft" : "m");
        report.insert("radius", LabelText(window, "lblInfoRadius"));
        report.insert("radiusHeight", LabelText(window, "lblInfoRadiusHeight"));
        report.insert("craneType", read.plan->crane.type);
        if (const auto* crane = window.findChild<QComboBox*>("cboCraneType"))
            report.insert("craneName", crane->itemData(crane->currentIndex(), Qt::ToolTipRole).toString());
        report.insert("lift", LiftFigures(window, *read.plan));
        const QByteArray json = QJsonDocument(report).toJson(QJsonDocument::Compact) + '\n';
        std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    });
}

int ExportPlanSheet(const QString& output, const PlanReadResult& read, const PageSetup& setup) {
    return WithPlanShown(read, [&](TFormPlaner& window) {
        QString error;
        if (ExportSheet(window.Planer(), window.Sheet(), window.CurrentCraneData(), output, setup, &error)) return 0;
        PrintProgramError(error);
        return 1;
    });
}
