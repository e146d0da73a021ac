// Makes the Qt widget for one row of a declared layout.
#include "ui/qt/control_factory.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>

#include "ui/colour_rules.h"
#include "ui/form1_layout.h"
#include "ui/qt/check_list_box.h"
#include "ui/qt/link_label.h"
#include "ui/qt/memo.h"
#include "ui/qt/panel.h"
#include "ui/qt/push_button.h"
#include "ui/qt/qt_looks.h"

namespace vowlix {
namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

Qt::ScrollBarPolicy VerticalPolicy(ScrollBars bars)
{
    switch (bars) {
        case ScrollBars::Vertical:
            return Qt::ScrollBarAlwaysOn;
        case ScrollBars::VerticalWhenNeeded:
            return Qt::ScrollBarAsNeeded;
        case ScrollBars::None:
            break;
    }
    return Qt::ScrollBarAlwaysOff;
}

QWidget* MakeMemo(const ControlSpec& row, QWidget* parent)
{
    auto* memo = new Memo(parent);
    const ControlLooks& looks = row.looks;
    memo->setLineWrapMode(looks.wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->setTabChangesFocus(!looks.wantTabs);
    memo->setReadOnly(looks.readOnly);
    memo->setVerticalScrollBarPolicy(VerticalPolicy(row.scrollBars));
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setPlainText(ToQString(row.text));
    memo->moveCursor(QTextCursor::Start);
    return memo;
}

QWidget* MakeCheckListBox(const ControlSpec& row, QWidget* parent)
{
    auto* list = new CheckListBox(row.looks.itemHeight, row.looks.typeAhead, parent);
    list->setSelectionMode(row.looks.multiSelect ? QAbstractItemView::ExtendedSelection
                                                 : QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(VerticalPolicy(row.scrollBars));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

QWidget* MakeWidget(const ControlSpec& row, QWidget* parent)
{
    switch (row.kind) {
        case ControlKind::StaticText: {
            auto* label = new LinkLabel(ToQString(row.text), parent);
            label->setAlignment(row.looks.textAlign == TextAlign::Centre ? Qt::AlignCenter
                                                                         : Qt::AlignLeft | Qt::AlignVCenter);
            return label;
        }
        case ControlKind::Panel: {
            auto* panel = new Panel(parent);
            if (row.looks.raisedBevel > 0) {
                panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
                panel->setLineWidth(row.looks.raisedBevel);
            }
            panel->setAutoFillBackground(true);
            return panel;
        }
        case ControlKind::Label:
            return new QLabel(ToQString(row.text), parent);
        case ControlKind::Memo:
            return MakeMemo(row, parent);
        case ControlKind::Button: {
            // Return and Enter press the button while it has the focus; no
            // button is pressed by Return from elsewhere.
            auto* button = new PushButton(ToQString(row.text), parent);
            button->setDefault(row.looks.defaultButton);
            return button;
        }
        case ControlKind::CheckListBox:
            return MakeCheckListBox(row, parent);
    }
    return new QWidget(parent);
}

// The text colour of a row. On a background the layout fixes, the text is
// the one the layout was drawn with, whatever the theme: a theme's light
// text would be unreadable on the pale boxes. The link keeps its blue while
// that is readable on the strip, and takes the theme's link colour when not.
QColor TextColour(const ControlSpec& row, const QPalette& palette)
{
    const Colour declared = FontOf(row).colour;
    if (BackgroundOf(row).source == Colour::Source::Rgb && declared.source == Colour::Source::System) {
        return ToQColor(DefaultSchemeColour(declared.role), palette, {});
    }
    const QColor text = ToQColor(declared, palette, palette.color(QPalette::WindowText));
    if (row.kind == ControlKind::StaticText &&
        ContrastRatio(text, palette.color(QPalette::Window)) < kReadableContrast) {
        return palette.color(QPalette::Link);
    }
    return text;
}

}  // namespace

void ApplyColours(const ControlSpec& row, QWidget& widget)
{
    // From the colours the widget inherits, not those it was given before.
    widget.setPalette(QPalette());
    QPalette palette = widget.palette();
    const QColor inherited = palette.color(QPalette::Window);
    const QColor background = ToQColor(row.background, palette, inherited);
    if (row.kind == ControlKind::Panel) palette.setColor(QPalette::Window, background);
    if (row.kind == ControlKind::Memo || row.kind == ControlKind::CheckListBox) {
        palette.setColor(QPalette::Base, background);
    }
    if (row.font != nullptr || BackgroundOf(row).source == Colour::Source::Rgb) {
        const QColor text = TextColour(row, palette);
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Text, text);
    }
    widget.setPalette(palette);
}

QWidget* MakeControl(const ControlSpec& row, QWidget* parent)
{
    QWidget* widget = MakeWidget(row, parent);
    widget->setObjectName(ToQString(row.name));
    // A control that shows its own text is told by it; the layout's name
    // then says what it is for.
    if (row.kind == ControlKind::Label || row.kind == ControlKind::StaticText) {
        widget->setAccessibleName(ToQString(row.text));
        widget->setAccessibleDescription(ToQString(row.accessibleName));
    } else {
        widget->setAccessibleName(ToQString(row.accessibleName));
    }
    if (row.font != nullptr) widget->setFont(ToQFont(*row.font));
    ApplyColours(row, *widget);
    widget->setFocusPolicy(row.tabStop ? Qt::StrongFocus : Qt::NoFocus);
    if (row.looks.cursor == Cursor::HandPoint) widget->setCursor(Qt::PointingHandCursor);
    widget->setGeometry(row.bounds.left, row.bounds.top, row.bounds.width, row.bounds.height);
    if (row.looks.autoSize) widget->adjustSize();
    return widget;
}

}  // namespace vowlix
