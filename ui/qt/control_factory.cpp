// Makes the Qt widget for one row of a declared layout.
#include "ui/qt/control_factory.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/qt/check_list_box.h"
#include "ui/qt/link_label.h"
#include "ui/qt/qt_looks.h"

namespace vowlix {
namespace {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Qt::ScrollBarPolicy VerticalPolicy(ScrollBars bars)
{
    switch (bars) {
    case ScrollBars::Vertical: return Qt::ScrollBarAlwaysOn;
    case ScrollBars::VerticalWhenNeeded: return Qt::ScrollBarAsNeeded;
    case ScrollBars::None: break;
    }
    return Qt::ScrollBarAlwaysOff;
}

QWidget* MakeMemo(const ControlSpec& spec, QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    const ControlLooks& looks = spec.looks;
    memo->setLineWrapMode(looks.wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->setTabChangesFocus(!looks.wantTabs);
    memo->setReadOnly(looks.readOnly);
    memo->setVerticalScrollBarPolicy(VerticalPolicy(spec.scrollBars));
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setPlainText(ToQString(spec.text));
    memo->moveCursor(QTextCursor::Start);
    return memo;
}

QWidget* MakeCheckListBox(const ControlSpec& spec, QWidget* parent)
{
    auto* list = new CheckListBox(spec.looks.itemHeight, spec.looks.typeAhead, parent);
    list->setSelectionMode(spec.looks.multiSelect ? QAbstractItemView::ExtendedSelection
                                                  : QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(VerticalPolicy(spec.scrollBars));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

QWidget* MakeWidget(const ControlSpec& spec, QWidget* parent)
{
    switch (spec.kind) {
    case ControlKind::StaticText: {
        auto* label = new LinkLabel(ToQString(spec.text), parent);
        label->setAlignment(spec.looks.textAlign == TextAlign::Centre ? Qt::AlignCenter
                                                                       : Qt::AlignLeft | Qt::AlignVCenter);
        return label;
    }
    case ControlKind::Panel: {
        auto* panel = new QFrame(parent);
        if (spec.looks.raisedBevel > 0) {
            panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
            panel->setLineWidth(spec.looks.raisedBevel);
        }
        panel->setAutoFillBackground(true);
        return panel;
    }
    case ControlKind::Label:
        return new QLabel(ToQString(spec.text), parent);
    case ControlKind::Memo:
        return MakeMemo(spec, parent);
    case ControlKind::Button: {
        auto* button = new QPushButton(ToQString(spec.text), parent);
        // Return and Enter press the button while it has the focus; no
        // button is pressed by Return from elsewhere.
        button->setAutoDefault(true);
        button->setDefault(spec.looks.defaultButton);
        return button;
    }
    case ControlKind::CheckListBox:
        return MakeCheckListBox(spec, parent);
    }
    return new QWidget(parent);
}

// Background and text colours: the panel paints its window colour, text
// boxes and lists their base colour; labels show their parent's.
void ApplyColours(const ControlSpec& spec, QWidget& widget)
{
    QPalette palette = widget.palette();
    const QColor inherited = palette.color(QPalette::Window);
    const QColor background = ToQColor(spec.background, palette, inherited);
    if (spec.kind == ControlKind::Panel) palette.setColor(QPalette::Window, background);
    if (spec.kind == ControlKind::Memo || spec.kind == ControlKind::CheckListBox) {
        palette.setColor(QPalette::Base, background);
    }
    if (spec.font != nullptr) {
        const QColor text = ToQColor(spec.font->colour, palette, palette.color(QPalette::WindowText));
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Text, text);
    }
    widget.setPalette(palette);
}

}  // namespace

QWidget* MakeControl(const ControlSpec& spec, QWidget* parent)
{
    QWidget* widget = MakeWidget(spec, parent);
    widget->setObjectName(ToQString(spec.name));
    widget->setAccessibleName(ToQString(spec.accessibleName));
    if (spec.font != nullptr) widget->setFont(ToQFont(*spec.font));
    ApplyColours(spec, *widget);
    widget->setFocusPolicy(spec.tabStop ? Qt::StrongFocus : Qt::NoFocus);
    if (spec.looks.cursor == Cursor::HandPoint) widget->setCursor(Qt::PointingHandCursor);
    widget->setGeometry(spec.bounds.left, spec.bounds.top, spec.bounds.width, spec.bounds.height);
    if (spec.looks.autoSize) widget->adjustSize();
    return widget;
}

}  // namespace vowlix
