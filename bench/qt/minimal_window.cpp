// The yardstick for start-up: a bare Qt window of the main window's client
// size that closes as soon as it has been painted once.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class CloseAfterFirstPaint : public QObject {
public:
    CloseAfterFirstPaint(QWidget* window, QObject* parent) : QObject(parent), window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == window_) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, window_, [this] { window_->close(); });
        }
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

int main(int argc, char** argv)
{
    int args = 1;
    QApplication app(args, argv);
    (void)argc;
    QWidget window;
    window.resize(1123, 689);
    app.installEventFilter(new CloseAfterFirstPaint(&window, &app));
    window.show();
    return QApplication::exec();
}
