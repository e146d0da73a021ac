// The accessibility events of a box's edits, with the text each took out.
#include "ui/qt/box_change_events.h"

#include <QAccessible>
#include <QTextDocument>

#include "ui/qt/box_text.h"

namespace vowlix {
namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

BoxChangeEvents& BoxChangeEvents::Of(QPlainTextEdit& box)
{
    if (auto* events = box.findChild<BoxChangeEvents*>(QString(), Qt::FindDirectChildrenOnly)) return *events;
    return *new BoxChangeEvents(box);
}

BoxChangeEvents::BoxChangeEvents(QPlainTextEdit& box) : QObject(&box), box_(box)
{
    for (QObject* child : box.children()) {
        if (child->inherits("QWidgetTextControl")) control_ = child;
    }
    TakeOver();
    BoxTextMirror::Of(*box.document())
        .SetEditTeller([this](int position, std::optional<std::string_view> removed, int removedUnits, int addedUnits) {
            Told(position, removed, removedUnits, addedUnits);
        });
}

void BoxChangeEvents::TakeOver()
{
    // The editor's text control tells each edit from the document's change
    // signal, and listens to it for nothing else; it listens again each time
    // the box's whole text is set.
    if (!control_.isNull()) disconnect(box_.document(), &QTextDocument::contentsChange, control_.data(), nullptr);
}

void BoxChangeEvents::Hold(int from, int removed)
{
    held_ = true;
    heldFrom_ = from;
    heldRemoved_ =
        QAccessible::isActive() ? FromUtf8(BoxTextMirror::Of(*box_.document()).Span(from, removed)) : QString();
}

void BoxChangeEvents::Release(int added)
{
    if (!held_) return;
    held_ = false;
    Send(heldFrom_, heldRemoved_, added);
    heldRemoved_.clear();
}

void BoxChangeEvents::Told(int position, std::optional<std::string_view> removed, int removedUnits, int addedUnits)
{
    // The copy hears of the edit first, so the control, whose connection
    // comes later, is not told of this one either.
    TakeOver();
    if (held_ || !QAccessible::isActive()) return;
    // Where the text is not known, its length is.
    Send(position, removed ? FromUtf8(*removed) : QString(removedUnits, QLatin1Char(' ')), addedUnits);
}

void BoxChangeEvents::Send(int position, const QString& removed, int addedUnits)
{
    if (!QAccessible::isActive() || (removed.isEmpty() && addedUnits == 0)) return;
    QString added;
    if (addedUnits > 0) {
        const std::string_view span = BoxTextMirror::Of(*box_.document()).Span(position, addedUnits);
        added = span.empty() ? QString(addedUnits, QLatin1Char(' ')) : FromUtf8(span);
    }
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(&box_, position, added);
        QAccessible::updateAccessibility(&event);
    } else if (added.isEmpty()) {
        QAccessibleTextRemoveEvent event(&box_, position, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(&box_, position, removed, added);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace vowlix
