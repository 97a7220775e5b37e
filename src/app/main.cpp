// Program entry: the command line, the application, the main window, the
// message loop.
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QThread>
#include <exception>
#include <future>
#include <optional>

#include "app/AppSetup.h"
#include "app/CommandLine.h"
#include "app/FontWarmUp.h"
#include "app/Icons.h"
#include "app/PlanFileIO.h"
#include "app/PlanReport.h"
#include "app/PlannerStyle.h"
#include "app/SheetExport.h"
#include "app/QtResources.h"
#include "app/QuitAfterFirstPaint.h"
#include "app/Unit_planer.h"
#include "platform/RunBeside.h"
#include "view/Kranimage.h"

namespace {

// A plan named on the command line that does not open leaves the new plan
// the window started with, after saying why.
void OpenPlan(TFormPlaner& window, const QString& path) { window.OpenPlanFile(path); }

int RunWindow(const QString& plan) {
    QApplication::setStyle(new PlannerStyle);
    TFormPlaner window;
    QuitAfterFirstPaint quitter;
    if (qEnvironmentVariableIntValue("LIFTORA_QUIT_AFTER_FIRST_PAINT") == 1)
        window.KranViewFront->installEventFilter(&quitter);
    window.PrepareFirstFrame();
    window.show();
    if (!plan.isEmpty()) OpenPlan(window, plan);
    return QApplication::exec();
}

// Help, version and wrong arguments: answered on the terminal with no
// platform at all.
int AnswerOnTerminal(int argc, char** argv, const CommandLine& command) {
    QCoreApplication core(argc, argv);
    SetUpApplicationNames();
    return PrintCommandLineAnswer(command);
}

// --export, with its arguments checked and a QApplication on the offscreen
// platform.
int ExportPlan(const CommandLine& command) {
    const CommandLine::ExportRequest& request = command.exportRequest();
    PageSetup setup;
    if (request.page) setup.paper = PaperFromName(*request.page).value_or(SheetPaper::A4);
    setup.landscape = request.landscape;
    if (request.dpi) setup.dpi = *request.dpi;
    // Scale and watermark are the plan's unless asked otherwise for this export.
    PlanReadResult read = ReadPlanFile(command.planPath());
    if (read && request.scale) read.plan->sheet.scale = *request.scale;
    if (read && request.noWatermark) read.plan->sheet.watermark = false;
    return ExportPlanSheet(request.output, read, setup);
}

// Runs work on a thread of its own beside the main thread. Every such piece
// is optional: with no thread to spare (or none wanted) nothing starts, and
// the window does that work itself when it needs it. The future's
// destructor waits for the work, so leaving main does too.
std::future<void> StartBeside(bool wanted, void (*work)()) { return wanted ? RunBeside(work) : std::future<void>(); }

}  // namespace

int main(int argc, char** argv) {
    // A first look at the arguments, before Qt starts: what shows no window
    // needs no display. Arguments meant for Qt itself (-style, -platform)
    // read as errors here; with a display they are read again below, once
    // the application has taken its own.
    const CommandLine early(ProgramArguments(argc, argv));
    std::optional<PlanReadResult> reportPlan;
    switch (early.action()) {
        case CommandLine::Action::Help:
        case CommandLine::Action::Version:
            return AnswerOnTerminal(argc, argv, early);
        case CommandLine::Action::Export:
            UseOffscreenPlatform();
            break;
        case CommandLine::Action::Invalid:
            if (!DisplayAvailable()) return AnswerOnTerminal(argc, argv, early);
            break;
        case CommandLine::Action::Report:
            // A plan that does not read is told before Qt says anything of
            // its own, so the message is the only line.
            reportPlan = ReadPlanFile(early.planPath());
            if (!*reportPlan) {
                PrintError(QString::fromStdString(reportPlan->error));
                return 1;
            }
            UseOffscreenPlatform();
            break;
        case CommandLine::Action::OpenWindow:
            if (!DisplayAvailable()) {
                PrintProgramError(QStringLiteral("No display to show the window on (DISPLAY is not set)."));
                return 1;
            }
            break;
    }
    const bool showsWindow = early.action() == CommandLine::Action::OpenWindow;

    // While Qt connects to the display and loads its plugins, a helper thread
    // decodes the built-in pictures, loads the font configuration and makes
    // the crane view's first bitmap; the window finds them ready (or waits
    // for the rest).
    // Qt takes the first thread that makes a QObject for its main thread; the
    // decoding reads its files through Qt, so this thread claims it first.
    QThread::currentThread();
    const std::future<void> pictures = StartBeside(showsWindow, [] {
        WatermarkImage();
        LogoImage();
        WarmUpFontConfig();
        TKranView::ReserveFirstBitmap(TFormPlaner::FirstViewBound());
    });
    QApplication app(argc, argv);
    // The window's pictures and the shrunk logo are drawn beside the main
    // thread while it sets up and builds the window; the window takes what
    // is ready and draws the rest itself. Declared after the application, so
    // leaving main waits for the drawing before the application goes.
    const std::future<void> toolPictures = StartBeside(showsWindow, [] {
        PrerenderPictures();
        LogoPicture();
    });
    bool windowless = !showsWindow;
    try {
        SetUpApplicationNames();
        UseLocaleNumbers(QLocale::system());
        InstallQtResourceReaders();
        const CommandLine command(QApplication::arguments());
        windowless = command.windowless();
        switch (command.action()) {
            case CommandLine::Action::OpenWindow:
                return RunWindow(command.planPath());
            case CommandLine::Action::Report:
                return PrintPlanReport(command.planPath(),
                                       reportPlan ? *reportPlan : ReadPlanFile(command.planPath()));
            case CommandLine::Action::Export:
                return ExportPlan(command);
            default:
                return PrintCommandLineAnswer(command);
        }
    } catch (const std::exception& e) {
        if (windowless) {
            PrintError(QString::fromUtf8(e.what()));
            return 1;
        }
        QMessageBox::critical(nullptr, QApplication::applicationName(), QString::fromUtf8(e.what()));
    } catch (...) {
        if (windowless) return 1;
        QMessageBox::critical(nullptr, QApplication::applicationName(), QString());
    }
    return 0;
}
