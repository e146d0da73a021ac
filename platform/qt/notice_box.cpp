// The notice's message box and its accessible interface: an alert that
// offers its text through the Text interface.
#include "platform/qt/notice_box.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace vowlix {
namespace {

// Read-only text with no caret or selection: the box's message.
class NoticeBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit NoticeBoxAccessible(NoticeBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // With two base classes the text interface sits at its own address within the object. The
        // cast must come before the conversion to void*, or the caller would read the wrong base
        // through the pointer.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive: offsets 2 and 5 give the three characters at 2, 3 and 4.
        return Message().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Message().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

    using QAccessibleWidget::text;

private:
    // Read from the box at each call and never stored, because the constructor gives the box an
    // empty text and the message is set later, possibly several times.
    QString Message() const { return static_cast<const NoticeBox*>(widget())->text(); }
};

// Qt calls this factory with class names of objects it needs an interface for. Null declines,
// leaving the object to other factories. The name comparison is what makes the downcast valid, and
// it relies on NoticeBox having a meta-object of its own through Q_OBJECT.
QAccessibleInterface* MakeAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(NoticeBox::staticMetaObject.className())) {
        return new NoticeBoxAccessible(static_cast<NoticeBox*>(object));
    }
    return nullptr;
}

}  // namespace

NoticeBox::NoticeBox(Icon icon, const QString& title, StandardButtons buttons)
    : QMessageBox(icon, title, QString(), buttons)
{
    // The initialiser of a function-local static runs once, so the first box registers the factory
    // for the whole program and later boxes skip it. Doing it in the constructor puts the factory
    // in place before the new box is shown.
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace vowlix
