// The check list box's accessible interfaces: one for the list, one for
// each of its items. Qt's own interface for a list's items selects an item
// by its action and does not say it can be ticked.
#include "ui/qt/check_list_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace vowlix {
namespace {

// Stands for one row of the list and holds only the list pointer and row number, so text, tick,
// selection and position are read afresh from the list at each call. Methods that reach the list
// need a valid row; isValid tells whether there is one.
class CheckItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CheckItemAccessible(CheckListBox* list, int row) : list_(list), row_(row) {}

    // The null test comes first because count() needs a live list. With three items, rows 0 to 2
    // are valid and 3 is not.
    bool isValid() const override { return !list_.isNull() && row_ < list_->count(); }
    // A QListWidgetItem is not a QObject, so there is none to return.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_->window()->windowHandle(); }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? Item()->text() : QString(); }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        // visualItemRect answers in viewport coordinates, so the corner is mapped through the
        // viewport, not the list, whose frame would shift it.
        const QRect item = list_->visualItemRect(Item());
        return {list_->viewport()->mapToGlobal(item.topLeft()), item.size()};
    }

    // A check box rather than a plain list item: Qt 6.4's AT-SPI bridge
    // passes "checked" on but not "checkable", so only the role tells a
    // screen reader that an unticked rule can be ticked.
    QAccessible::Role role() const override { return QAccessible::CheckBox; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        state.checkable = true;
        state.checked = Item()->checkState() == Qt::Checked;
        state.selected = Item()->isSelected();
        // Focus needs both the list's focus and the current row; `active` below marks the current
        // row even while the focus is elsewhere.
        state.focused = list_->hasFocus() && list_->currentRow() == row_;
        state.active = list_->currentRow() == row_;
        const QRect shown = list_->viewport()->rect();
        // A row that is partly in view still intersects the viewport and does not count as
        // offscreen.
        if (!shown.intersects(list_->visualItemRect(Item()))) state.offscreen = true;
        if (!list_->isVisible()) state.invisible = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must come before the conversion to void*: the action base lies at another
        // address within the object than the first base.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {toggleAction()}; }

    // Ticks or unticks the item as a click on its check box does.
    void doAction(const QString& action) override
    {
        if (action != toggleAction() || !isValid()) return;
        // Changing the tick emits itemChanged, which CheckListBox passes to NotifyCheckChanged, so
        // nothing is announced here.
        Item()->setCheckState(Item()->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        return action == toggleAction() ? QStringList{QStringLiteral("Space")} : QStringList{};
    }

private:
    QListWidgetItem* Item() const { return list_->item(row_); }

    QPointer<CheckListBox> list_;
    int row_;
};

class CheckListAccessible final : public QAccessibleWidget {
public:
    explicit CheckListAccessible(CheckListBox* list) : QAccessibleWidget(list, QAccessible::List) {}

    ~CheckListAccessible() override
    {
        // An id of 0 marks a row whose interface was never asked for.
        for (QAccessible::Id id : items_) {
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return List()->count(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= List()->count()) return nullptr;
        const auto at = static_cast<std::size_t>(index);
        // Grows on demand: asking for row 4 first makes five slots, with 0 to 3 left at 0 until
        // their rows are asked for.
        if (at >= items_.size()) items_.resize(at + 1, 0);
        // Registered, so that the cache owns it and bridges can name it.
        if (items_[at] == 0)
            items_[at] = QAccessible::registerAccessibleInterface(new CheckItemAccessible(List(), index));
        return QAccessible::accessibleInterface(items_[at]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            // Comparing pointers works because child() hands back the same registered interface
            // for a row each time; rows passed on the way get theirs registered too.
            if (this->child(i) == child) return i;
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point arrives in screen coordinates, while itemAt expects the viewport's.
        const QPoint point = List()->viewport()->mapFromGlobal(QPoint(x, y));
        const QListWidgetItem* item = List()->itemAt(point);
        return item != nullptr ? child(List()->row(item)) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        // With no current row, currentRow() is -1 and child() returns null.
        return List()->hasFocus() ? child(List()->currentRow()) : nullptr;
    }

private:
    CheckListBox* List() const { return static_cast<CheckListBox*>(widget()); }

    mutable std::vector<QAccessible::Id> items_;
};

}  // namespace

QAccessibleInterface* MakeCheckListAccessible(CheckListBox* list) { return new CheckListAccessible(list); }

void NotifyCheckChanged(CheckListBox& list, int row)
{
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(&list)->child(row);
    if (item == nullptr) return;
    QAccessible::State changed;
    // The event's state names what changed, not its new value, so this is true for an unticking as
    // well.
    changed.checked = true;
    QAccessibleStateChangeEvent event(item, changed);
    QAccessible::updateAccessibility(&event);
}

void NotifyCurrentRowFocused(CheckListBox& list)
{
    // The focus is tested again because focusInEvent queues this call, and the focus may have
    // moved on before it runs.
    if (!QAccessible::isActive() || !list.hasFocus() || list.currentRow() < 0) return;
    QAccessibleEvent event(&list, QAccessible::Focus);
    event.setChild(list.currentRow());
    QAccessible::updateAccessibility(&event);
}

}  // namespace vowlix
