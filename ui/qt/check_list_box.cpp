// The check list box.
#include "ui/qt/check_list_box.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

#include "ui/qt/check_list_accessible.h"

namespace vowlix {
namespace {

// Gives every item the same height, whatever its font asks for, and marks
// the current item of the focused list with a frame in the text's colour,
// which stands out on the list as its text does; a style's own mark may be
// faint.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
        if (!(option.state & QStyle::State_HasFocus)) return;
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }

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

CheckListBox::CheckListBox(int itemHeight, bool typeAhead, QWidget* parent) : QListWidget(parent), typeAhead_(typeAhead)
{
    if (itemHeight > 0) SetItemHeight(itemHeight);
    connect(this, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { NotifyCheckChanged(*this, row(item)); });
}

void CheckListBox::SetItemHeight(int height)
{
    QAbstractItemDelegate* old = itemDelegate();
    setItemDelegate(new FixedHeightDelegate(height, this));
    delete old;
    setUniformItemSizes(true);
}

void CheckListBox::AddItem(const QString& caption)
{
    auto* item = new QListWidgetItem(caption, this);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    // The first item is the current one from the start, unselected: the
    // list's first focus then lands on a row that a screen reader names,
    // and Down goes on to the second.
    if (count() == 1) selectionModel()->setCurrentIndex(indexFromItem(item), QItemSelectionModel::NoUpdate);
    FitCaptions();
}

int CheckListBox::WidestItem(const QFont& font) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.font = font;
    option.fontMetrics = QFontMetrics(font);
    int widest = 0;
    for (int row = 0; row < count(); ++row) {
        widest = std::max(widest, itemDelegate()->sizeHint(option, indexFromItem(item(row))).width());
    }
    return widest;
}

void CheckListBox::FitCaptions()
{
    // Narrowed a step at a time, down to a limit past which the text would
    // be hard to read and is better cut.
    constexpr int kNarrowest = 80;
    QFont font = this->font();
    int stretch = QFont::Unstretched;
    font.setStretch(stretch);
    const int room = viewport()->width();
    while (stretch > kNarrowest && WidestItem(font) > room) font.setStretch(--stretch);
    if (font != this->font()) setFont(font);
}

void CheckListBox::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    FitCaptions();
}

void CheckListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    // The view tells of its current row only when the row changes, and the
    // window tells of the list's focus after this event: the row's focus is
    // told once that has gone out, so that a screen reader ends on the row.
    QMetaObject::invokeMethod(
        this, [this] { NotifyCurrentRowFocused(*this); }, Qt::QueuedConnection);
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
