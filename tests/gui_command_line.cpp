// The program run as a user's script runs it: --report prints the figures
// the window shows, in the plan's own unit, with no display; a plan that
// does not read gives one line naming the file and a failing status; the
// arguments that make no sense fail before anything happens.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include "app/PlanFileIO.h"
#include "app/Unit_planer.h"
#include "platform/NumberText.h"

namespace {

struct Finished {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The program with a bare environment: no display, no platform chosen, its
// settings in a folder of the test's own, numbers written with a point. The
// runtime folder a login session gives keeps Qt from warning about its
// absence, so standard error holds the program's own words alone.
Finished RunProgram(const QStringList& arguments, const QString& configHome, const QString& runtimeDir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_NUMERIC"})
        env.remove(name);
    env.insert("LC_ALL", "C.UTF-8");
    env.insert("XDG_CONFIG_HOME", configHome);
    env.insert("XDG_RUNTIME_DIR", runtimeDir);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(LIFTORA_PROGRAM), arguments);
    Finished run;
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit) return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

PlanState SamplePlan(DisplayUnit unit) {
    PlanState plan;
    plan.unit = unit;
    plan.crane.type = 3;
    plan.crane.mainBoomLength = 23.4;
    plan.crane.mainBoomAngle = 52.5;
    plan.crane.extensionLength = 7.25;
    plan.crane.extensionAngle = 15;
    plan.crane.pivotAxle = -1.2;
    plan.crane.pivotHeight = 2.6;
    return plan;
}

class ProgramCommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkdir("config"));
        ASSERT_TRUE(QDir(folder.path()).mkdir("runtime"));
        ASSERT_TRUE(QFile::setPermissions(Path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QString Path(const QString& name) const { return folder.filePath(name); }
    Finished Program(const QStringList& arguments) const { return RunProgram(arguments, Path("config"), Path("runtime")); }

    QTemporaryDir folder;
};

}  // namespace

TEST_F(ProgramCommandLine, ReportGivesTheWindowsFiguresWithoutADisplay) {
    NumberText::SetDecimalSeparator('.');
    for (const DisplayUnit unit : {DisplayUnit::Metric, DisplayUnit::Imperial}) {
        const bool imperial = unit == DisplayUnit::Imperial;
        SCOPED_TRACE(imperial ? "imperial" : "metric");
        const PlanState plan = SamplePlan(unit);
        const QString file = Path(imperial ? "feet.vvplan" : "metres.vvplan");
        QString error;
        ASSERT_TRUE(WritePlanFile(file, plan, &error)) << error.toStdString();

        TFormPlaner window;
        window.ShowPlan(plan);
        const QString radius = window.findChild<QLabel*>("lblInfoRadius")->text();
        const QString height = window.findChild<QLabel*>("lblInfoRadiusHeight")->text();
        {
            // The plan moves the tip, so a report that missed the plan shows.
            TFormPlaner fresh;
            ASSERT_NE(fresh.findChild<QLabel*>("lblInfoRadius")->text(), radius);
        }

        const Finished run = Program({"--report", file});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out.count('\n'), 1);
        EXPECT_TRUE(run.out.endsWith('\n'));
        QJsonParseError parse;
        const QJsonDocument json = QJsonDocument::fromJson(run.out, &parse);
        ASSERT_EQ(parse.error, QJsonParseError::NoError) << run.out.toStdString();
        ASSERT_TRUE(json.isObject());
        const QJsonObject report = json.object();
        EXPECT_EQ(report["radius"].toString(), radius);
        EXPECT_EQ(report["radiusHeight"].toString(), height);
        EXPECT_EQ(report["unit"].toString(), imperial ? "ft" : "m");
        EXPECT_EQ(report["craneType"].toInt(-1), 3);
        EXPECT_EQ(report["file"].toString(), file);
    }
    // A report is no use of the window: the user's stored choices stay as
    // they were (here: none).
    EXPECT_TRUE(QDir(Path("config")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// The lift figures of the report: what the inputs give, in SI, and null for
// what they do not give (never 0).
TEST_F(ProgramCommandLine, ReportCarriesTheLiftFiguresWithNullsForWhatIsMissing) {
    PlanState plan;
    plan.lift.load = 8000;
    plan.lift.rigging = 300;
    plan.lift.hookBlock = 200;
    plan.lift.ratedCapacity = 10000;
    plan.lift.padForce = 250;
    plan.lift.padWidth = 1.0;
    plan.lift.padLength = 1.0;
    const QString file = Path("lift.vvplan");
    QString error;
    ASSERT_TRUE(WritePlanFile(file, plan, &error)) << error.toStdString();
    const Finished run = Program({"--report", file});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject lift = QJsonDocument::fromJson(run.out).object()["lift"].toObject();
    EXPECT_DOUBLE_EQ(lift["grossLoad"].toDouble(), 8500);
    EXPECT_DOUBLE_EQ(lift["capacity"].toDouble(), 10000);
    EXPECT_DOUBLE_EQ(lift["utilisation"].toDouble(), 85);
    EXPECT_EQ(lift["band"].toString(), "critical");
    EXPECT_DOUBLE_EQ(lift["padForce"].toDouble(), 250);
    EXPECT_DOUBLE_EQ(lift["padPressure"].toDouble(), 250);
    for (const char* missing : {"padAreaNeeded", "padSideNeeded", "trackPressureMax", "trackPressureMin", "trackTipping"})
        EXPECT_TRUE(lift[missing].isNull()) << missing;
}

// The worked example as a plan file: 11 t read at 22.47 m with a 30 m main
// boom (and an 11.91 m extension, 25.08 m out at 50 degrees) on the 2-axle
// crane, 8.75 t on the hook, a pad and (left over from a
// crawler set-up) tracks, each with its allowable pressure. Written as text,
// so the members are the file's own.
QByteArray LiftPlanFile(int craneType, const char* angle, const char* capacityMembers) {
    return QByteArray(R"({"format": "viva-vizizav/plan", "version": 1,
  "crane": {"type": )") + QByteArray::number(craneType) + R"(, "mainBoom": {"length": 30, "angle": )" + angle +
           R"(}, "extension": {"length": 11.91, "angle": 0}},
  "lift": {"load": 8000, "rigging": 300, "hookBlock": 450, "capacity": 11000, )" + capacityMembers + R"(,
    "outrigger": {"force": 300, "padWidth": 1, "padLength": 1, "allowedPressure": 400},
    "crawler": {"load": 1000, "momentAcross": 0, "momentAlong": 250, "trackLength": 6, "trackWidth": 1,
                "gauge": 4, "allowedPressure": 100}}})";
}

// A capacity read for another set-up keeps its value but gives no
// utilisation and no band, and says which member no longer holds; each
// crane reports only its own ground, with its share of the allowable.
TEST_F(ProgramCommandLine, ReportGivesNoUtilisationForAStaleCapacityAndOnlyTheCranesOwnGround) {
    const char* asRead = R"("capacityRadius": 22.47, "capacityBoomLength": 30, "capacityCraneType": 0)";
    struct Case {
        const char* name;
        int craneType;
        const char* angle;
        const char* capacityMembers;
        const char* stale;  // nullptr: the capacity holds
    };
    const Case cases[] = {
        {"as read", 0, "55", asRead, nullptr},
        {"boom lowered to 50 degrees", 0, "50", asRead, "radius"},
        {"another main boom length", 0, "55", R"("capacityRadius": 22.47, "capacityBoomLength": 25, "capacityCraneType": 0)",
         "boomLength"},
        {"another crane type", 0, "55", R"("capacityRadius": 22.47, "capacityBoomLength": 30, "capacityCraneType": 3)",
         "craneType"},
        {"crane type first", 0, "50", R"("capacityRadius": 22.47, "capacityBoomLength": 25, "capacityCraneType": 3)",
         "craneType"},
        {"a plan from before the crane type was kept", 0, "55", R"("capacityRadius": 22.47, "capacityBoomLength": 30)",
         nullptr},
        {"crawler", 5, "80", R"("capacityRadius": 22.47, "capacityBoomLength": 30, "capacityCraneType": 5)", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = Path("stale.vvplan");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(LiftPlanFile(c.craneType, c.angle, c.capacityMembers));
        out.close();
        const Finished run = Program({"--report", file});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QJsonObject report = QJsonDocument::fromJson(run.out).object();
        const QJsonObject lift = report["lift"].toObject();
        if (std::string(c.angle) == "50") {
            EXPECT_EQ(report["radius"].toString(), "25.08");
        }
        EXPECT_DOUBLE_EQ(lift["capacity"].toDouble(), 11000);
        EXPECT_DOUBLE_EQ(lift["grossLoad"].toDouble(), 8750);
        if (c.stale) {
            EXPECT_EQ(lift["capacityStale"].toString(), c.stale);
            EXPECT_TRUE(lift["utilisation"].isNull());
            EXPECT_TRUE(lift["band"].isNull());
        } else {
            EXPECT_TRUE(lift["capacityStale"].isNull());
            EXPECT_NEAR(lift["utilisation"].toDouble(), 79.545, 0.001);
            EXPECT_EQ(lift["band"].toString(), "critical");
        }

        const bool crawler = c.craneType == 5;
        for (const char* pad : {"padForce", "padPressure", "padAreaNeeded", "padSideNeeded", "padPressureShare"})
            EXPECT_EQ(lift[pad].isNull(), crawler) << pad;
        for (const char* track : {"trackPressureMax", "trackPressureMin", "trackTipping", "trackPressureShare"})
            EXPECT_EQ(lift[track].isNull(), !crawler) << track;
        if (crawler) {
            EXPECT_DOUBLE_EQ(lift["trackPressureMax"].toDouble(), 125);
            EXPECT_DOUBLE_EQ(lift["trackPressureShare"].toDouble(), 125);
            EXPECT_EQ(lift["trackTipping"].toBool(true), false);
        } else {
            EXPECT_DOUBLE_EQ(lift["padPressure"].toDouble(), 300);
            EXPECT_DOUBLE_EQ(lift["padPressureShare"].toDouble(), 75);
        }
    }
}

TEST_F(ProgramCommandLine, ReportOfAPlanThatDoesNotReadFailsWithOneLineNamingTheFile) {
    QFile broken(Path("broken.vvplan"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{\"format\": \"viva-vizizav/plan\", \"version\": 1, \"crane\": {");
    broken.close();
    QFile newer(Path("newer.vvplan"));
    ASSERT_TRUE(newer.open(QIODevice::WriteOnly));
    newer.write("{\"format\": \"viva-vizizav/plan\", \"version\": 2}\n");
    newer.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.vvplan"));

    for (const char* name : {"missing.vvplan", "folder.vvplan", "broken.vvplan", "newer.vvplan"}) {
        SCOPED_TRACE(name);
        const Finished run = Program({"--report", Path(name)});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        // The very message the window shows for the file.
        const std::string expected = ReadPlanFile(Path(name)).error + "\n";
        EXPECT_EQ(run.err.toStdString(), expected);
        EXPECT_TRUE(run.err.startsWith(name)) << run.err.toStdString();
    }
}

TEST_F(ProgramCommandLine, HelpAndVersionAnswerWithoutADisplay) {
    const Finished version = Program({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Liftora Viva-Vizizav " LIFTORA_VERSION "\n");
    EXPECT_EQ(QByteArray(LIFTORA_VERSION), "1.0.0");

    const Finished help = Program({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--report", "--export", "--page", "--landscape", "--dpi", "--version"})
        EXPECT_TRUE(help.out.contains(option)) << option;
}

TEST_F(ProgramCommandLine, ArgumentsThatMakeNoSenseFailBeforeAnythingHappens) {
    QString error;
    const QString plan = Path("plan.vvplan");
    ASSERT_TRUE(WritePlanFile(plan, PlanState{}, &error));
    const QString out = Path("sheet.pdf");
    const QList<QStringList> cases = {
        {"--no-such-option", plan},
        {"-x"},
        {"--report"},
        {"--report", plan, plan},
        {"--report", "--export", out, plan},
        {"--page", "A4", plan},
        {"--landscape", plan},
        {"--export", out},
        {"--export", out, plan, "--page", "B5"},
        {"--export", out, plan, "--dpi", "lots"},
        {"--export", out, plan, "--dpi", "0"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Finished run = Program(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(ProgramCommandLine, ExportWritesTheSheetWithoutADisplay) {
    QString error;
    const QString plan = Path("plan.vvplan");
    PlanState state;
    state.sheet.title = "Hub Halle 3";
    ASSERT_TRUE(WritePlanFile(plan, state, &error));
    const QString out = Path("sheet.pdf");
    const Finished run = Program({"--export", out, plan, "--page", "letter", "--landscape", "--dpi", "300"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "");
    ASSERT_TRUE(QFile::exists(out));
    QFile pdf(out);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF")) << "a PDF file";

    // An extension the export does not know leaves nothing behind.
    const QString odd = Path("sheet.doc");
    const Finished refused = Program({"--export", odd, plan});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err.count('\n'), 1) << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(odd));
}
