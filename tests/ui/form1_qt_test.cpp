// The real TForm1 on Qt, driven with mouse and key events on an offscreen
// screen: start-up state, the sample search, lists typed into the boxes,
// the rules list, Tab and Return, resizing and placement, the link, message
// boxes, bad input and screen density.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFontInfo>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/qt/qt_application.h"
#include "ui/form1_layout.h"
#include "ui/link_settings.h"
#include "ui/qt/box_text.h"
#include "ui/qt/form1.h"
#include "ui/qt/memo.h"
#include "tests/ui/url_catcher.h"

namespace vowlix {
namespace {

// Qt's U+2028 character breaks a line inside one paragraph, so "Solution!!" and the sentence after
// it count as a single entry in the lists compared below.
const QString kLineSeparator = QString(QChar::LineSeparator);

// The paragraphs of a box, as the user sees them.
QStringList Paragraphs(const QPlainTextEdit& box)
{
    QStringList lines;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        lines << block.text();
    }
    // A document with no text still has one empty block. Without this step a cleared box would
    // give one empty string instead of an empty list; a box with two empty lines keeps both.
    if (lines == QStringList{QString()}) lines.clear();
    return lines;
}

// Asks the list's style where it puts the tick box, so the clicks hit it under any style or font.
// The point is in viewport coordinates, because visualItemRect is, and so the mouse events must go
// to viewport().
QPoint CheckBoxCentre(const CheckListBox& list, int row)
{
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.rect = list.visualItemRect(list.item(row));
    // Without this feature the style lays out no tick box, and there would be no rectangle to take
    // the centre of.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.font = list.font();
    return list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list).center();
}

// A point on the caption, 40 pixels right of the tick box's centre, for clicks that should select
// a row without ticking it.
QPoint TextPoint(const CheckListBox& list, int row)
{
    const QRect item = list.visualItemRect(list.item(row));
    return {CheckBoxCentre(list, row).x() + 40, item.center().y()};
}

// Selects everything in `box` and types `text` over it.
void Retype(QPlainTextEdit* box, const QString& text)
{
    // Key events go to the box directly, but the shortcuts and the cursor need it to hold the
    // focus as it would for a user.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    // Splitting keeps empty parts: "aeiou\naeiouy\n" gives three, the last one empty, so the box
    // ends in an empty paragraph. An empty text gives one empty part, which leaves the box
    // cleared.
    const QStringList parts = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, parts[i]);
    }
}

// Pastes `text` over the whole of `box` through the clipboard.
void Paste(QPlainTextEdit* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // A long text goes in a slice at a time.
    const auto* memo = dynamic_cast<const Memo*>(box);
    // The wait runs the event loop so that the slices can go in; a box that is no Memo passes at
    // once. On a timeout the macro records the failure and returns from Paste, not from the test
    // that called it.
    QTRY_VERIFY_WITH_TIMEOUT(memo == nullptr || !memo->Pasting(), 60000);
}

// Closes the next modal message box the way a user would, handing it to
// `inspect` first; `close` presses its OK button.
void CloseNextBox(const std::function<void(QMessageBox&)>& inspect, const std::function<void(QMessageBox&)>& close)
{
    // Call this before the action that opens the box. The modal box holds up that action in an
    // event loop of its own, and the timer, ticking inside that loop, finds the box and closes it.
    auto* timer = new QTimer;
    timer->setInterval(20);
    // The two functions are captured by value because they run after CloseNextBox has returned.
    // Whatever they themselves hold by reference must live until the box is closed.
    QObject::connect(timer, &QTimer::timeout, [timer, inspect, close] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        // Stopped first, so that no second tick handles the same box while it is being inspected.
        // deleteLater is needed because this code runs inside the timer's own signal, and the
        // timer owns the lambda being run.
        timer->stop();
        timer->deleteLater();
        inspect(*box);
        close(*box);
    });
    timer->start();
}

}  // namespace

// Drives a fresh window in each test with the events a user would cause, then reads the boxes and
// the recorded notices. QTest calls init() before and cleanup() after every test function and
// every data row, so no test sees another's ticks or text. The recorder stands in for the message
// box, which would hold up a search until it was closed; the two message box tests replace it.
class Form1Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;
    // Each notice, with the paragraphs ResultsMemo showed when it came.
    std::vector<std::pair<std::string, QStringList>> notices;

    void RecordNotices()
    {
        // Taking the paragraphs at the moment of the notice lets a test prove that the report was
        // already in the box by then. The lambda holds this test object, which outlives the form.
        form->SetNotice(
            [this](const std::string& text) { notices.emplace_back(text, Paragraphs(*form->ResultsMemo)); });
    }
    // A click toggles, so a second Tick on the same row clears it. Rows count from 0: Tick(1) is
    // rule 2 in the reports.
    void Tick(int row)
    {
        QTest::mouseClick(form->RulesBox->viewport(), Qt::LeftButton, {}, CheckBoxCentre(*form->RulesBox, row));
    }
    void ClickSearch() { QTest::mouseClick(form->SearchBtn, Qt::LeftButton); }

private slots:
    void init()
    {
        // The test object is shared by all the tests, so notices left by the previous one must go.
        notices.clear();
        form = std::make_unique<TForm1>();
        RecordNotices();
        form->show();
        form->activateWindow();
        // Being exposed is not enough here: focusWidget() and the keyboard tests need the window
        // to be the active one.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    void opensWithTheSampleAndNoRuleTicked()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Vowlix"));
        QCOMPARE(form->size(), QSize(1123, 689));
        for (const ControlSpec& row : Form1Controls()) {
            // Object names match the table's names, which is how the tests get from a table row to
            // its widget.
            auto* widget = form->findChild<QWidget*>(QString::fromUtf8(row.name.data(), row.name.size()));
            QVERIFY2(widget != nullptr, row.name.data());
            QVERIFY(!widget->accessibleName().isEmpty());
        }
        QCOMPARE(QApplication::focusWidget(), form->Memo1);
        QCOMPARE(form->RulesBox->count(), 2);
        QVERIFY(!form->RulesBox->Checked(0) && !form->RulesBox->Checked(1));
        QCOMPARE(BoxText(*form->LettersMemo), QByteArray("aeiou\naeiouy"));
        QCOMPARE(Paragraphs(*form->ResultsMemo), (QStringList{"Results display here", "", "", "", "", ""}));

        // With no rule ticked a search still empties the results box, start-up text included, and
        // gives no notice.
        ClickSearch();
        QCOMPARE(Paragraphs(*form->ResultsMemo), QStringList{});
        QVERIFY(notices.empty());
    }

    void looksFollowTheTable()
    {
        QCOMPARE(form->Memo1->palette().color(QPalette::Base), QColor(192, 220, 192));
        QCOMPARE(form->TestList2->palette().color(QPalette::Base), QColor(192, 220, 192));
        QCOMPARE(form->Memo4->palette().color(QPalette::Base), QColor(255, 255, 221));
        // The list has its panel's colour, so it shows no background of its own.
        QCOMPARE(form->RulesBox->palette().color(QPalette::Base), form->Panel1->palette().color(QPalette::Window));
        // QFontInfo tells which face is really used, where font() gives the one asked for. These
        // two checks therefore need Liberation Sans to be installed.
        QCOMPARE(QFontInfo(form->Memo1->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(form->TestList1->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(form->TestList1->font().pixelSize(), 16);
        QCOMPARE(form->RulesBox->font().pixelSize(), 13);
        QCOMPARE(form->RulesBox->visualItemRect(form->RulesBox->item(1)).height(), 16);
        const QFont link = form->StaticText1->font();
        QVERIFY(link.bold() && link.underline());
        QCOMPARE(link.pixelSize(), 15);
        QCOMPARE(form->StaticText1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(form->StaticText1->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(form->TestList1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!form->SearchBtn->isDefault());
    }

    // Each rule runs through the letter sets in order before the next rule starts: 1 with 1, 1
    // with 2, 2 with 1, 2 with 2. The sets differ only in the y, and that decides rule 2: Lady
    // Gaga fails it with "aeiou" and passes with "aeiouy", after which the right column is tried.
    void theSampleHasOneSolutionShownAfterItsLine()
    {
        Tick(0);
        Tick(1);
        ClickSearch();
        const QStringList expected{
            "Letter count rule 1, letter set 1, failed at word 2 (Jude Law)",
            "Letter count rule 1, letter set 2, failed at word 2 (Jude Law)",
            "True/False rule 2, letter set 1, failed at word 4 (Lady Gaga)",
            "Rule 2 with letter set 2, passes all left column phrases, now check possible solution words",
            "Solution!!" + kLineSeparator + "Rule 2 with letter set 2, word Demi Lovato passes tests)"};
        QCOMPARE(Paragraphs(*form->ResultsMemo), expected);
        QCOMPARE(notices.size(), std::size_t{1});
        // The notice carries a carriage return where the results box shows the line separator.
        QCOMPARE(notices[0].first, std::string("Solution!!\rRule 2 with letter set 2, word Demi Lovato passes tests)"));
        // Equal to the final report, so the solution's line was in the box before the notice came.
        QCOMPARE(notices[0].second, expected);
    }

    void listsAreTheLinesOfTheBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        // Rules are numbered from 1 here, as in the reports; the test takes one off to get the
        // row.
        QTest::addColumn<int>("rule");
        QTest::addColumn<QStringList>("report");
        QTest::addColumn<int>("noticeCount");
        const QString failLadyGaga = "True/False rule 2, letter set 1, failed at word 4 (Lady Gaga)";
        const QString passed2 =
            "Rule 2 with letter set 2, passes all left column phrases, now check possible solution words";
        // Each arg() call fills the lowest numbered place left, so the order of the calls is rule,
        // letter set, word.
        const QString solved = "Solution!!" + kLineSeparator + "Rule %1 with letter set %2, word %3 passes tests)";
        QTest::newRow("final line break adds no letter set")
            << "LettersMemo"
            << "aeiou\naeiouy\n"
            << 2 << QStringList{failLadyGaga, passed2, solved.arg(2).arg(2).arg("Demi Lovato")} << 1;
        // The empty line keeps its number: it is set 2 and "aeiouy" becomes set 3. With no letters
        // in set 2 every phrase passes the count rule, which gives four solutions and so four
        // notices.
        QTest::newRow("inner empty line is an empty letter set")
            << "LettersMemo"
            << "aeiou\n\naeiouy" << 1
            << QStringList{"Letter count rule 1, letter set 1, failed at word 2 (Jude Law)",
                           "Rule 1 with letter set 2, passes all left column phrases, now check possible solution "
                           "words",
                           solved.arg(1).arg(2).arg("Tina Turner"),
                           solved.arg(1).arg(2).arg("Demi Lovato"),
                           solved.arg(1).arg(2).arg("Bob Dylan"),
                           solved.arg(1).arg(2).arg("Kate Moss"),
                           "Letter count rule 1, letter set 3, failed at word 2 (Jude Law)"}
            << 4;
        // An empty line counts as word 2, fails there with both sets and is reported with nothing
        // between the brackets. Jude Law, now word 3, is not reached.
        QTest::newRow("inner empty line is an empty phrase")
            << "TestList1"
            << "Pele\n\nJude Law" << 1
            << QStringList{"Letter count rule 1, letter set 1, failed at word 2 ()",
                           "Letter count rule 1, letter set 2, failed at word 2 ()"}
            << 0;
        // The left column is checked first, so its two lines still appear; an empty right column
        // then ends in "No solution found", which gives no notice.
        QTest::newRow("empty right column")
            << "TestList2"
            << "" << 2
            << QStringList{failLadyGaga, passed2,
                           "No solution found" + kLineSeparator +
                               "Rule 2 with letter set 2, failed all right column phrases."}
            << 0;
        QTest::newRow("a long line wraps and is read whole")
            << "TestList2"
            << "Bob Dylan\nDemi Lovato Demi Lovato Demi Lovato Demi Lovato" << 2
            << QStringList{failLadyGaga, passed2,
                           solved.arg(2).arg(2).arg("Demi Lovato Demi Lovato Demi Lovato Demi Lovato")}
            << 1;
    }

    void listsAreTheLinesOfTheBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, rule);
        QFETCH(QStringList, report);
        QFETCH(int, noticeCount);
        // Just the named box is retyped. The others keep the sample, which is why Lady Gaga turns
        // up in rows that change another box.
        Retype(form->findChild<QPlainTextEdit*>(box), typed);
        Tick(rule - 1);
        ClickSearch();
        QCOMPARE(Paragraphs(*form->ResultsMemo), report);
        QCOMPARE(static_cast<int>(notices.size()), noticeCount);
    }

    void wrappedLineIsOneLineOnScreenAndInTheList()
    {
        Retype(form->TestList2, "Demi Lovato Demi Lovato Demi Lovato");
        // blockCount() counts paragraphs and lineCount() the lines drawn on screen: one paragraph,
        // wrapped into several.
        QCOMPARE(form->TestList2->document()->blockCount(), 1);
        QVERIFY(form->TestList2->document()->firstBlock().layout()->lineCount() > 1);
    }

    void typedCharactersAreReadAsTyped()
    {
        // A no-break space is no blank: it breaks the alternation.
        Paste(form->TestList2, QString::fromUtf8("Demi\u00a0Lovato"));
        Tick(1);
        ClickSearch();
        // The same words with an ordinary space are the sample's solution, so the failure comes
        // from the one changed character.
        QCOMPARE(Paragraphs(*form->ResultsMemo).last(),
                 "No solution found" + kLineSeparator + "Rule 2 with letter set 2, failed all right column phrases.");
        // QTextDocument's toPlainText() turns a no-break space into an ordinary one; BoxText must
        // keep it, or the search would read something other than what the box holds.
        QCOMPARE(BoxText(*form->TestList2), QByteArray("Demi\u00a0Lovato"));
    }

    void rulesTickByCheckBoxAndSpaceOnly()
    {
        CheckListBox* rules = form->RulesBox;
        QTest::mouseClick(rules->viewport(), Qt::LeftButton, {}, TextPoint(*rules, 0));
        QCOMPARE(rules->currentRow(), 0);
        QVERIFY(!rules->Checked(0));

        // Ticking row 1 leaves row 0 current, so the Space presses below act on row 0 and not on
        // the row ticked last.
        Tick(1);
        QVERIFY(rules->Checked(1));
        QCOMPARE(rules->currentRow(), 0);

        QTest::keyClick(rules, Qt::Key_Space);
        QVERIFY(rules->Checked(0));
        QTest::keyClick(rules, Qt::Key_Space);
        QVERIFY(!rules->Checked(0));

        Tick(1);
        QVERIFY(!rules->Checked(1));

        // Typed letters do not move the selection.
        QTest::keyClicks(rules, "2: V");
        QCOMPARE(rules->currentRow(), 0);
    }

    void tabGoesRoundTheBoxesBothWays()
    {
        // The window opens with the focus in Memo1, so the round starts at the box after it and
        // ends on Memo1 itself.
        const std::vector<QWidget*> order{form->SearchBtn, form->ResultsMemo, form->Memo4,       form->TestList1,
                                          form->TestList2, form->RulesBox,    form->LettersMemo, form->Memo1};
        for (QWidget* expected : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        // The focus stands on Memo1, the last entry, so the way back starts one before it. The
        // loop ends on SearchBtn, and one more step from there closes the ring.
        for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), *it);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form->Memo1);
    }

    void returnBreaksLinesAndPressesOnlyTheFocusedButton()
    {
        // With rule 2 ticked any search would find the solution and give a notice. Without this
        // tick the empty list checked after the loop would prove nothing.
        Tick(1);
        for (QPlainTextEdit* box :
             {form->Memo1, form->ResultsMemo, form->Memo4, form->TestList1, form->TestList2, form->LettersMemo}) {
            box->setFocus();
            // At the end of the text, Return adds a paragraph without splitting a line, so the
            // results box still starts with its first line.
            box->moveCursor(QTextCursor::End);
            const int blocks = box->document()->blockCount();
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(box->document()->blockCount(), blocks + 1);
        }
        QVERIFY(notices.empty());
        QVERIFY(Paragraphs(*form->ResultsMemo).startsWith("Results display here"));

        form->SearchBtn->setFocus();
        QTest::keyClick(form->SearchBtn, Qt::Key_Return);
        QCOMPARE(notices.size(), std::size_t{1});
        QTest::keyClick(form->SearchBtn, Qt::Key_Space);
        QCOMPARE(notices.size(), std::size_t{2});
    }

    void searchIsNoDefaultButtonEvenWithTheFocus()
    {
        form->SearchBtn->setFocus();
        QVERIFY(!form->SearchBtn->autoDefault());
        QVERIFY(!form->SearchBtn->isDefault());
        // The accessible state is what a screen reader is told, and it is checked apart from the
        // button's own properties.
        QVERIFY(!QAccessible::queryAccessibleInterface(form->SearchBtn)->state().defaultButton);
    }

    // A held key repeats: only its first press reaches Search.
    void aHeldKeyStartsOneSearch_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void aHeldKeyStartsOneSearch()
    {
        QFETCH(int, key);
        Tick(1);
        form->SearchBtn->setFocus();
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        // Built by hand because QTest's key functions cannot mark an event as a repeat. A held key
        // is sent as one real press, five pairs of release and press marked as repeats, and one
        // real release.
        const auto send = [&](QEvent::Type type, bool repeat) {
            QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
            QApplication::sendEvent(form->SearchBtn, &event);
        };
        send(QEvent::KeyPress, false);
        for (int i = 0; i < 5; ++i) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
        QCOMPARE(notices.size(), std::size_t{1});
        // The next press is a fresh one.
        send(QEvent::KeyPress, false);
        send(QEvent::KeyRelease, false);
        QCOMPARE(notices.size(), std::size_t{2});
    }

    void resizingChangesOnlyMemo1()
    {
        for (int d : {60, -45}) {
            // Both sizes are reckoned from the designed one, not from each other. With 60 the
            // window is 1183 by 749 and Memo1 521 by 192; with -45 Memo1 is 416 by 87.
            form->resize(1123 + d, 689 + d);
            QCOMPARE(form->StaticText1->geometry(), QRect(0, 667 + d, 1123 + d, 22));
            QCOMPARE(form->Panel1->geometry(), QRect(0, 0, 1123 + d, 667 + d));
            QCOMPARE(form->Memo1->geometry(), QRect(52, 21, 461 + d, 132 + d));
            for (const ControlSpec& row : Form1Controls()) {
                // Labels that size themselves to their text are left out, since their table bounds
                // need not be what is shown.
                if (row.parent != "Panel1" || row.name == "Memo1" || row.looks.autoSize) continue;
                auto* widget = form->findChild<QWidget*>(QString::fromUtf8(row.name.data(), row.name.size()));
                QCOMPARE(widget->geometry(),
                         QRect(row.bounds.left, row.bounds.top, row.bounds.width, row.bounds.height));
            }
        }
    }

    void placedCentredOnTheScreenWithinItsEdges()
    {
        // Centred with its frame, where the screen gives one (2 px a side).
        const QSize screen = form->screen()->geometry().size();
        const QSize frame = form->frameGeometry().size();
        // On 1280x800 without a frame, (1280 - 1123) / 2 and (800 - 689) / 2 round down to 78 and
        // 55. An 800x600 screen is smaller than the window, which then starts at its corner. Any
        // other screen gives (-1, -1), so a run with an unplanned set-up fails.
        const QPoint expected = screen == QSize(1280, 800) && frame == QSize(1123, 689) ? QPoint(78, 55)
            : screen == QSize(1280, 800) && frame == QSize(1127, 693)                   ? QPoint(76, 53)
            : screen == QSize(800, 600)                                                 ? QPoint(0, 0)
            : screen == QSize(960, 540) ? QPoint((960 - frame.width()) / 2, (540 - frame.height()) / 2)
                                        : QPoint(-1, -1);
        QCOMPARE(form->frameGeometry().topLeft(), expected);
    }

    void linkClickOpensTheAddress()
    {
        UrlCatcher catcher;
        // Sends https addresses to the catcher's slot instead of a browser.
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        QTest::mouseClick(form->StaticText1, Qt::LeftButton, {}, form->StaticText1->rect().center());
        // Taken back before the comparisons: a failing QCOMPARE returns at once and would leave
        // the handler pointing at a destroyed catcher.
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QString::fromUtf8(kLinkAddress.data(), kLinkAddress.size()))});
        QCOMPARE(Paragraphs(*form->ResultsMemo).first(), QStringLiteral("Results display here"));
    }

    void solutionNoticeIsTheRealMessageBox()
    {
        form = std::make_unique<TForm1>();  // as the program makes it, with its own notice
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        QString text, caption;
        QPoint centre;
        QStringList shownReport;
        // Armed before the search, because ClickSearch does not return until the box is closed.
        // The locals above are filled by then.
        CloseNextBox(
            [&](QMessageBox& box) {
                text = box.text();
                caption = box.windowTitle();
                centre = box.frameGeometry().center();
                shownReport = Paragraphs(*form->ResultsMemo);
            },
            [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
        Tick(1);
        ClickSearch();
        // The carriage return of the notice reaches the message box as a newline.
        QCOMPARE(text, QStringLiteral("Solution!!\nRule 2 with letter set 2, word Demi Lovato passes tests)"));
        QCOMPARE(caption, QString::fromStdString(Application->Title()));
        // Two pixels are allowed for rounding the two centres.
        QVERIFY((centre - form->screen()->geometry().center()).manhattanLength() <= 2);
        // Rule 2 alone gives three paragraphs: set 1 fails, set 2 passes the left column, and the
        // solution.
        QCOMPARE(shownReport.size(), 3);
        QVERIFY(shownReport.last().contains("Demi Lovato"));
    }

    void exceptionInAHandlerShowsAnErrorBoxAndTheWindowGoesOn()
    {
        // Throws in the middle of a search. The exception's own text must then appear in an error
        // box instead of ending the program.
        form->SetNotice([](const std::string&) { throw std::runtime_error("the notice failed"); });
        QString text, caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        CloseNextBox(
            [&](QMessageBox& box) {
                text = box.text();
                caption = box.windowTitle();
                icon = box.icon();
            },
            [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); });
        Tick(1);
        ClickSearch();
        QCOMPARE(text, QStringLiteral("the notice failed"));
        QCOMPARE(caption, QString::fromStdString(Application->Title()));
        QCOMPARE(icon, QMessageBox::Critical);

        // The throwing notice recorded nothing, so one entry after this search shows that the
        // window still works in full.
        RecordNotices();
        ClickSearch();
        QCOMPARE(notices.size(), std::size_t{1});
        QCOMPARE(Paragraphs(*form->ResultsMemo).size(), 3);
    }

    void anyPastedTextIsSearched()
    {
        QString junk;
        const QString pieces[] = {QString(QChar(0)),      "Ωμέγα", "中文字", "\u202Eabc", "🙂", "<b>x</b>",
                                  QString(QChar(0xD800)), "\t",    " y "};
        // Nine pieces with a break after every seventh: 9 and 7 share no factor, so over each 63
        // steps a line ends once after every kind of piece. They include a null character, half a
        // surrogate pair, a right-to-left override and markup.
        for (int i = 0; i < 200000; ++i) {
            junk += pieces[i % 9];
            if (i % 7 == 0) junk += QLatin1Char('\n');
        }
        Paste(form->TestList2, junk);
        Paste(form->TestList1, "Pele\n" + junk.left(100000));
        // Shows that the null characters and the broken surrogates did not cut the text short on
        // its way in.
        QVERIFY(form->TestList2->document()->characterCount() > 200000);
        Tick(0);
        Tick(1);
        ClickSearch();
        QVERIFY(!Paragraphs(*form->ResultsMemo).isEmpty());
    }

    // At QT_SCALE_FACTOR 2 on a 1920x1080 screen the window would be twice
    // its layout, larger than the screen: it is drawn at the highest
    // density at which it fits, every control and the link on the screen.
    void aScaledWindowTooLargeForTheScreenIsDrawnSmallerToFit()
    {
        const QScreen* screen = form->screen();
        if (screen->geometry().size() != QSize(960, 540)) QSKIP("needs 1920x1080 at QT_SCALE_FACTOR 2");
        QVERIFY(screen->availableGeometry().contains(form->frameGeometry()));
        const double scale = form->width() / 1123.0;
        QVERIFY(scale < 1 && scale >= 0.5);
        // As large as fits: one dot per inch more would not.
        const int dpi = qRound(scale * 2 * 96);
        QVERIFY(qRound(1123.0 * (dpi + 1) / 192) + 4 > 960 || qRound(689.0 * (dpi + 1) / 192) + 4 > 540);
        // Each size is rounded to whole pixels on its own, hence the tolerance of 1.5.
        const auto near = [](int shown, int laidOut, double s) { return qAbs(shown - laidOut * s) <= 1.5; };
        for (const ControlSpec& row : Form1Controls()) {
            auto* widget = form->findChild<QWidget*>(QString::fromUtf8(row.name.data(), row.name.size()));
            // Mapped to the window, because a control's own geometry is relative to its parent,
            // which for many of them is Panel1.
            const QRect bounds(widget->mapTo(form.get(), QPoint(0, 0)), widget->size());
            QVERIFY2(form->rect().contains(bounds), row.name.data());
            if (row.looks.autoSize) continue;
            QVERIFY2(near(widget->width(), row.bounds.width, scale) && near(widget->height(), row.bounds.height, scale),
                     row.name.data());
        }
        // QRect's bottom() is the last row inside it, so the link strip ends exactly at the
        // window's lower edge.
        QCOMPARE(form->StaticText1->geometry().bottom(), form->height() - 1);
        QVERIFY(near(form->TestList1->font().pixelSize(), 16, scale));
        QVERIFY(near(form->RulesBox->visualItemRect(form->RulesBox->item(1)).height(), 16, scale));
        Tick(0);
        Tick(1);
        ClickSearch();
        QCOMPARE(notices.size(), std::size_t{1});
    }

    void layoutScalesWithTheScreenDensity()
    {
        const qreal dpr = form->screen()->devicePixelRatio();
        QCOMPARE(form->devicePixelRatioF(), dpr);
        // Widget sizes are in device-independent pixels and stay as laid out where the window
        // fits; the grabbed image grows instead. At a ratio of 2, 1123 by 689 becomes 2246 by
        // 1378.
        QCOMPARE(form->grab().size(), form->size() * dpr);
        QCOMPARE(form->Memo1->geometry(), QRect(52, 21, 461, 132));
        QCOMPARE(QFontInfo(form->TestList1->font()).pixelSize(), 16);
    }
};

}  // namespace vowlix

int main(int argc, char** argv)
{
    // Created first and destroyed last, since widgets need a running application object. It gets
    // the program name alone; the command line goes to QTest, whose count of failures becomes the
    // exit code.
    vowlix::TQtApplication app(argv[0]);
    vowlix::Form1Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "form1_qt_test.moc"
