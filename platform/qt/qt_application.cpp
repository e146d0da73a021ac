// The application object on Qt.
#include "platform/qt/qt_application.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <optional>
#include <utility>

#include "platform/executable_path.h"

namespace vowlix {
namespace {

// The application icon, from the resources linked into the program (none
// in a test build, where the window keeps the toolkit's default icon). The
// window icon carries the sizes a title bar, task bar or window switcher
// draws, up to 64 px for 32 px at double density; the larger renderings are
// for the installed hicolor theme. Naming the format spares the probe of
// every image plugin.
QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        QImageReader reader(QStringLiteral(":/icons/vowlix-%1.png").arg(size), "png");
        const QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace

TQtApplication::TQtApplication(const char* exePath, ToolkitStartWatch::Failure startFailure)
    : argv_{const_cast<char*>(exePath ? exePath : "vowlix"), nullptr}
{
    // The failure report names the program, so the object is known first.
    Application = this;
    std::optional<ToolkitStartWatch> watch;
    if (startFailure) watch.emplace(std::move(startFailure));
    app_.emplace(argc_, argv_);
    watch.reset();
    QApplication::setWindowIcon(ApplicationIcon());
}

TQtApplication::~TQtApplication()
{
    DestroyComponents();
    Application = nullptr;
}

std::string TQtApplication::ExeName() const
{
    // Qt's own answer is text: for a folder whose name is not UTF-8 it is
    // empty, and Dic.ini would be looked for in the current folder. The
    // system's bytes find the folder again; Qt's answer, in the file system's
    // encoding, serves only where the system has no /proc/self/exe.
    std::string path = ExecutablePath();
    if (path.empty()) path = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    return path;
}

void TQtApplication::Run()
{
    if (forms_.empty()) return;
    forms_.front()->show();
    QApplication::exec();
}

void TQtApplication::DestroyComponents()
{
    while (!forms_.empty()) forms_.pop_back();
}

}  // namespace vowlix
