// The floor of a command-line export: a bare QApplication on the offscreen
// platform that writes one empty PDF page, timed as a whole process beside
// `viva-vizizav --export` by bench/export.sh.
#include <QApplication>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    QPainter painter(&writer);
    return painter.isActive() ? 0 : 1;
}
