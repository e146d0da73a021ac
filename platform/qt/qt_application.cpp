// The application object on Qt.
#include "platform/qt/qt_application.h"

#include <QFile>
#include <QIcon>

namespace vowlix {
namespace {

// The application icon, from the resources linked into the program (none
// in a test build, where the window keeps the toolkit's default icon).
QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/vowlix-%1.png").arg(size);
        if (QFile::exists(file)) icon.addFile(file, QSize(size, size));
    }
    return icon;
}

}  // namespace

TQtApplication::TQtApplication(const char* exePath)
    : argv_{const_cast<char*>(exePath ? exePath : "vowlix"), nullptr}, app_(argc_, argv_)
{
    QApplication::setWindowIcon(ApplicationIcon());
    Application = this;
}

TQtApplication::~TQtApplication()
{
    DestroyComponents();
    Application = nullptr;
}

std::string TQtApplication::ExeName() const
{
    return QCoreApplication::applicationFilePath().toStdString();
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
