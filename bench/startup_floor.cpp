// The start-up floor of Qt itself on this machine: a window of the planner's
// size with one line of text (so the font system starts up too) and nothing
// else, quitting after its first frame exactly as the planner does under
// LIFTORA_QUIT_AFTER_FIRST_PAINT. startup.sh times it beside the program.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <cstdlib>

namespace {
class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    QGuiApplication::sync();
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* text = new QLabel("Liftora Viva-Vizizav");
    window.setCentralWidget(text);
    window.resize(780, 550);
    QuitAfterFirstPaint quitter;
    text->installEventFilter(&quitter);
    window.show();
    return QApplication::exec();
}
