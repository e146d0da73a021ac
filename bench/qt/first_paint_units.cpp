// Unit table of a benchmark build of the program: the program's own units,
// after one that closes the main window as soon as it has been painted once,
// so that a run of the program lasts from start to first paint (and the
// usual shutdown).
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <array>

#include "app/unit_table.h"
#include "dict/udict.h"
#include "ui/qt/form1.h"

namespace vowlix {
namespace {

class CloseAfterFirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && Form1 != nullptr && watched == Form1) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, [] { Form1->close(); });
        }
        return false;
    }
};

void StartWatcher()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new CloseAfterFirstPaint(app));
}

constexpr std::array kUnits{
    Unit{.name = "UFirstPaint", .start = StartWatcher},
    Unit{.name = "UDict", .start = UDictStart, .finish = UDictEnd},
    Unit{.name = "U_Vowlix"},
};

}  // namespace

std::span<const Unit> ProgramUnits() { return kUnits; }

}  // namespace vowlix
