// The declared fonts and colours as Qt sees them.
#include "ui/qt/qt_looks.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include "ui/colour_rules.h"

namespace vowlix {

namespace {

// Faces with Arial's advance widths first, so that every text fits where the
// layout puts it, then sans-serif faces that most desktops have. Microsoft
// Sans Serif is close enough to Arial to take the same ones.
const QStringList kArialLike{
    QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),       QStringLiteral("Nimbus Sans"),
    QStringLiteral("Nimbus Sans L"),   QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
    QStringLiteral("FreeSans"),
};

struct Substitution {
    const char* declared;
    const QStringList& faces;
};

const Substitution kSubstitutions[] = {
    {"Arial", kArialLike},
    {"MS Sans Serif", kArialLike},
};

}  // namespace

void InstallFontSubstitutes()
{
    for (const Substitution& substitution : kSubstitutions) {
        const QString declared = QString::fromLatin1(substitution.declared);
        QFont::removeSubstitutions(declared);
        QFont::insertSubstitutions(declared, substitution.faces);
    }
}

QFont ToQFont(const FontSpec& font, double scale)
{
    QFont result(QString::fromUtf8(font.family.data(), static_cast<qsizetype>(font.family.size())));
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelHeight * scale))));
    // Past the named substitutes, the desktop's own sans-serif face.
    result.setStyleHint(QFont::SansSerif);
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
                case SystemColour::BtnFace:
                    return palette.color(QPalette::Window);
                case SystemColour::Window:
                    return palette.color(QPalette::Base);
                case SystemColour::WindowText:
                    return palette.color(QPalette::WindowText);
            }
            break;
        case Colour::Source::Parent:
            break;
    }
    return inherited;
}

double ContrastRatio(const QColor& one, const QColor& other)
{
    const auto asColour = [](const QColor& colour) {
        const QColor rgb = colour.toRgb();
        return Rgb(static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
                   static_cast<std::uint8_t>(rgb.blue()));
    };
    return ContrastRatio(asColour(one), asColour(other));
}

}  // namespace vowlix
