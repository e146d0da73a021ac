// The main window on Qt: built from the declared layout, bound to the search.
#include "ui/qt/form1.h"

#include <QPointer>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "platform/qt/event_handler.h"
#include "platform/qt/message_box.h"
#include "platform/qt/open_url.h"
#include "platform/qt/pending_input.h"
#include "platform/screen_placement.h"
#include "ui/form1_layout.h"
#include "ui/geometry.h"
#include "ui/link_settings.h"
#include "ui/qt/accessible_factory.h"
#include "ui/qt/control_factory.h"
#include "ui/qt/discovery_menu.h"
#include "ui/qt/layout_scale.h"
#include "ui/qt/memo.h"
#include "ui/qt/qt_looks.h"
#include "ui/qt/search_window.h"
#include "ui/search_click.h"

namespace vowlix {

TForm1* Form1 = nullptr;

namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

template <class T>
T* Control(const std::vector<QWidget*>& controls, std::string_view name)
{
    const std::optional<std::size_t> row = ControlRow(name);
    return row && *row < controls.size() ? static_cast<T*>(controls[*row]) : nullptr;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), notice_([this](const std::string& text) { return ShowOwnedMessageBox(text, *this); })
{
    InstallFontSubstitutes();
    InstallAccessibleInterfaces();
    const WindowSpec& window = Form1Window();
    setObjectName(ToQString(window.name));
    setWindowTitle(ToQString(window.title));
    if (window.font != nullptr) setFont(ToQFont(*window.font));
    resize(window.client.width, window.client.height);

    const auto rows = Form1Controls();
    for (const ControlSpec& row : rows) {
        QWidget* parentWidget = row.parent.empty() ? this : Control<QWidget>(controls_, row.parent);
        controls_.push_back(MakeControl(row, parentWidget));
    }
    StaticText1 = Control<LinkLabel>(controls_, "StaticText1");
    Panel1 = Control<QFrame>(controls_, "Panel1");
    Memo1 = Control<QPlainTextEdit>(controls_, "Memo1");
    SearchBtn = Control<QPushButton>(controls_, "SearchBtn");
    Label2 = Control<QLabel>(controls_, "Label2");
    ResultsMemo = Control<QPlainTextEdit>(controls_, "ResultsMemo");
    Memo4 = Control<QPlainTextEdit>(controls_, "Memo4");
    TestList1 = Control<QPlainTextEdit>(controls_, "TestList1");
    TestList2 = Control<QPlainTextEdit>(controls_, "TestList2");
    Label3 = Control<QLabel>(controls_, "Label3");
    RulesBox = Control<CheckListBox>(controls_, "RulesBox");
    LettersMemo = Control<QPlainTextEdit>(controls_, "LettersMemo");

    announcer_ = new Announcer(this);
    for (std::string_view item : RulesBoxItems()) RulesBox->AddItem(ToQString(item));
    // A screen reader tells a control by the caption that names it.
    for (const ControlSpec& row : rows) {
        if (!row.labelFor.empty()) {
            Control<QLabel>(controls_, row.name)->setBuddy(Control<QWidget>(controls_, row.labelFor));
        }
    }

    const auto chain = TabChain(rows);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        setTabOrder(Control<QWidget>(controls_, chain[i - 1]->name), Control<QWidget>(controls_, chain[i]->name));
    }
    if (!chain.empty()) Control<QWidget>(controls_, chain.front()->name)->setFocus();

    Discovery =
        new DiscoveryRunner({*RulesBox, *LettersMemo, *TestList1, *TestList2, *ResultsMemo, *announcer_}, *this);
    // Nor does a discovery start while a search's notice is open or a box
    // takes a long paste.
    Discovery->SetBusy([this] { return searching_ || Pasting(); });
    new DiscoveryMenu(*this, *Discovery, {ResultsMemo, TestList1, TestList2});

    connect(SearchBtn, &QPushButton::clicked, this, [this] { RunEventHandler([this] { SearchBtnClick(SearchBtn); }); });
    connect(StaticText1, &LinkLabel::clicked, this,
            [this] { RunEventHandler([this] { StaticText1Click(StaticText1); }); });
}

void TForm1::StaticText1Click(QObject* /*Sender*/) { OpenUrl(kLinkAddress); }

bool TForm1::Pasting() const
{
    for (QWidget* control : controls_) {
        if (const auto* memo = dynamic_cast<const Memo*>(control); memo != nullptr && memo->Pasting()) return true;
    }
    return false;
}

void TForm1::SearchBtnClick(QObject* /*Sender*/)
{
    // One search at a time: a press that reaches Search while a notice is
    // open (an assistive technology's action) starts none; nor does one
    // while a box takes a long paste, whose text is not all in yet.
    if (searching_ || Pasting()) return;
    // The two never write into the results box at once.
    Discovery->Stop(false);
    searching_ = true;
    const QPointer<TForm1> alive(this);
    {
        QtSearchWindow window({*RulesBox, *LettersMemo, *TestList1, *TestList2, *ResultsMemo, *announcer_}, notice_);
        const auto done = qScopeGuard([&] {
            if (!alive.isNull()) searching_ = false;
        });
        SearchClick(window);
        if (!alive.isNull()) window.PutCaretAtReportStart();
    }
    // Keys and clicks sent while the notices were open were meant for them:
    // they go now rather than start the search again.
    if (!alive.isNull()) DropPendingInput();
}

void TForm1::setVisible(bool visible)
{
    if (visible && !placed_) {
        placed_ = true;
        PlaceOnScreen();
    }
    QWidget::setVisible(visible);
}

void TForm1::PlaceOnScreen()
{
    // The frame's size is known only once the window exists on the desktop,
    // and with some window managers only once they have framed it.
    create();
    const QScreen* target = screen();
    if (target == nullptr) return;
    placedFrame_ = windowHandle()->frameMargins();
    const QRect area = target->availableGeometry();
    const QRect whole = target->geometry();
    const double scale =
        FittingLayoutScale(Form1Window().client, placedFrame_, area.size(), target->devicePixelRatio());
    if (scale != layoutScale_) SetLayoutScale(scale);
    const QSize outer = size().grownBy(placedFrame_);
    const ScreenPoint origin =
        CentredInWorkArea({whole.x(), whole.y(), whole.width(), whole.height()},
                          {area.x(), area.y(), area.width(), area.height()}, outer.width(), outer.height());
    // Placed by its client area, whose corner sits inside the frame: a move
    // would take the frame's corner from what the widget last heard of it.
    setGeometry(QRect(QPoint(origin.x + placedFrame_.left(), origin.y + placedFrame_.top()), size()));
}

void TForm1::SetLayoutScale(double scale)
{
    layoutScale_ = scale;
    const WindowSpec& window = Form1Window();
    if (window.font != nullptr) setFont(ToQFont(*window.font, scale));
    const auto rows = Form1Controls();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].font != nullptr) controls_[i]->setFont(ToQFont(*rows[i].font, scale));
        if (rows[i].looks.autoSize) controls_[i]->adjustSize();
    }
    const ControlSpec* rules = FindControl("RulesBox");
    if (rules != nullptr && rules->looks.itemHeight > 0)
        RulesBox->SetItemHeight(Scaled(rules->looks.itemHeight, scale));
    resize(Scaled(window.client.width, scale), Scaled(window.client.height, scale));
}

void TForm1::PlaceAgainIfFramed()
{
    // A window manager tells the frame's size only once it has framed the
    // window, which it may do after the first placing: centre the window
    // again then, unless it has been active and so could have been moved.
    if (placed_ && !beenActive_ && windowHandle() != nullptr && windowHandle()->frameMargins() != placedFrame_) {
        PlaceOnScreen();
    }
}

void TForm1::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    PlaceAgainIfFramed();
}

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The desktop's theme changed: the colours that follow it are taken
    // from it again, each parent before its controls.
    if (event->type() == QEvent::PaletteChange) {
        const auto rows = Form1Controls();
        for (std::size_t i = 0; i < rows.size(); ++i) ApplyColours(rows[i], *controls_[i]);
    }
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !beenActive_) {
        PlaceAgainIfFramed();
        beenActive_ = true;
    }
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Laid out in the layout's own pixels, then drawn at the window's scale.
    const double s = layoutScale_;
    const auto rows = Form1Controls();
    const Size shown{static_cast<int>(std::lround(width() / s)), static_cast<int>(std::lround(height() / s))};
    const auto bounds = LayOutControls(rows, Form1Window().client, shown);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Rect& r = bounds[i];
        if (rows[i].looks.autoSize) {
            controls_[i]->move(Scaled(r.left, s), Scaled(r.top, s));
        } else {
            controls_[i]->setGeometry(Scaled(r.left, s), Scaled(r.top, s), Scaled(r.width, s), Scaled(r.height, s));
        }
    }
}

}  // namespace vowlix
