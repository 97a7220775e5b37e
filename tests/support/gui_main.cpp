// Test entry for the window tests: one QApplication for the whole program,
// offscreen, with the fonts the planner is designed for.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/PlanRecovery.h"
#include "app/QtResources.h"
#include <QDir>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setApplicationName("Liftora Viva-Vizizav");
    InstallQtResourceReaders();
    // Each test program has a data folder of its own (see tests/CMakeLists.txt);
    // a recovery file a crashed earlier run left there would greet every
    // window with a question.
    if (qEnvironmentVariable("XDG_DATA_HOME").contains(QStringLiteral("xdg-data-")))
        QDir(PlanRecovery::Folder()).removeRecursively();
    // Likewise its own settings: a choice is stored as soon as it is made,
    // so an earlier run's last unit or language would greet the first window.
    if (qEnvironmentVariable("XDG_CONFIG_HOME").contains(QStringLiteral("/xdg-gui_")))
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Liftora")).removeRecursively();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
