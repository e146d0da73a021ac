// The declared fonts and colours as Qt sees them.
#include "ui/qt/qt_looks.h"

#include <QString>

namespace vowlix {

void InstallFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

QFont ToQFont(const FontSpec& spec)
{
    QFont font(QString::fromUtf8(spec.family.data(), static_cast<qsizetype>(spec.family.size())));
    font.setPixelSize(spec.pixelHeight);
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    return font;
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
