// The link strip's accessible interface.
#include "ui/qt/link_label_accessible.h"

#include <QAccessibleWidget>

namespace vowlix {
namespace {

// Presents a LinkLabel to accessibility clients on top of Qt's widget defaults. The caption fills
// in for a missing name, the state gains the linked flag, and the press action emits the label's
// own clicked signal, so whatever is connected to a mouse click also runs for an assistive press.
class LinkLabelAccessible final : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        // A name set explicitly on the widget wins over the caption.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Label()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // The press goes the way of a click, through the window's handler.
    void doAction(const QString& action) override
    {
        if (action == pressAction()) emit Label()->clicked();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The cast holds because the constructor accepts nothing but a LinkLabel.
    LinkLabel* Label() const { return static_cast<LinkLabel*>(widget()); }
};

}  // namespace

QAccessibleInterface* MakeLinkLabelAccessible(LinkLabel* label) { return new LinkLabelAccessible(label); }

}  // namespace vowlix
