// Program entry: the application, the main window, the message loop.
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QThread>
#include <exception>
#include <future>
#include <system_error>

#include "app/AppSetup.h"
#include "app/QtResources.h"
#include "app/QuitAfterFirstPaint.h"
#include "app/Unit_planer.h"
#include "view/Kranimage.h"

int main(int argc, char** argv) {
    // The built-in pictures are decoded while Qt connects to the display and
    // loads its plugins; the window finds them ready (or waits for the rest).
    // Leaving main waits for the decoding in any case.
    // Qt takes the first thread that makes a QObject for its main thread; the
    // decoding reads its files through Qt, so this thread claims it first.
    QThread::currentThread();
    std::future<void> pictures;
    try {
        pictures = std::async(std::launch::async, [] {
            WatermarkImage();
            LogoImage();
        });
    } catch (const std::system_error&) {
        // No thread to spare: the window decodes them when it needs them.
    }
    QApplication app(argc, argv);
    try {
        SetUpApplicationNames();
        UseLocaleNumbers(QLocale::system());
        InstallQtResourceReaders();
        TFormPlaner window;
        QuitAfterFirstPaint quitter;
        if (qEnvironmentVariableIntValue("LIFTORA_QUIT_AFTER_FIRST_PAINT") == 1)
            window.KranViewFront->installEventFilter(&quitter);
        window.show();
        return QApplication::exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QApplication::applicationName(), QString::fromUtf8(e.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, QApplication::applicationName(), QString());
    }
    return 0;
}
