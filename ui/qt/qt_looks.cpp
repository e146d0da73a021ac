// The declared fonts and colours as Qt sees them.
#include "ui/qt/qt_looks.h"

#include <QString>

namespace vowlix {

void InstallFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

QFont ToQFont(const FontSpec& font)
{
    QFont result(QString::fromUtf8(font.family.data(), static_cast<qsizetype>(font.family.size())));
    result.setPixelSize(font.pixelHeight);
    result.setBold(font.bold);
    result.setUnderline(font.underline);
    return result;
}

QColor ToQColor(const Colour& colour, const QPalette& palette, const QColor& inherited)
{
    switch (colour.source) {
    case Colour::Source::Rgb:
        return QColor(colour.red, colour.green, colour.blue);
    case Colour::Source::System:
        switch (colour.role) {
        case SystemColour::BtnFace: return palette.color(QPalette::Window);
        case SystemColour::Window: return palette.color(QPalette::Base);
        case SystemColour::WindowText: return palette.color(QPalette::WindowText);
        }
        break;
    case Colour::Source::Parent:
        break;
    }
    return inherited;
}

}  // namespace vowlix
