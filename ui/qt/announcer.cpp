// A line told to a screen reader without the focus moving.
#include "ui/qt/announcer.h"

namespace vowlix {

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::Say(const QString& text)
{
    // Shown again, it tells its appearing with the new name.
    hide();
    setAccessibleName(text);
    show();
}

}  // namespace vowlix
