// Test entry for the window tests: one QApplication for the whole program,
// offscreen, with the fonts the planner is designed for.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/QtResources.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setApplicationName("Liftora Viva-Vizizav");
    InstallQtResourceReaders();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
