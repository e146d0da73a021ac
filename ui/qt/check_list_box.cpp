// The check list box.
#include "ui/qt/check_list_box.h"

#include <QStyledItemDelegate>

#include "ui/qt/check_list_accessible.h"

namespace vowlix {
namespace {

// Gives every item the same height, whatever its font asks for.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(height_);
        return size;
    }

private:
    int height_;
};

}  // namespace

CheckListBox::CheckListBox(int itemHeight, bool typeAhead, QWidget* parent)
    : QListWidget(parent), typeAhead_(typeAhead)
{
    if (itemHeight > 0) {
        setItemDelegate(new FixedHeightDelegate(itemHeight, this));
        setUniformItemSizes(true);
    }
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { NotifyCheckChanged(*this, row(item)); });
}

void CheckListBox::AddItem(const QString& caption)
{
    auto* item = new QListWidgetItem(caption, this);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

bool CheckListBox::Checked(int row) const
{
    const QListWidgetItem* it = item(row);
    return it != nullptr && it->checkState() == Qt::Checked;
}

void CheckListBox::keyboardSearch(const QString& search)
{
    if (typeAhead_) QListWidget::keyboardSearch(search);
}

}  // namespace vowlix
