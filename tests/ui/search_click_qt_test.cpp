// The Search click on the real Qt window: what the boxes show is what the
// search reads (kept in step with every edit, Return with any modifier,
// pasted line separators, canonically equivalent spellings), the line on screen before its notice, the
// caret at the report's start after it, long notices, and a window closed while a notice is open (on X11 too, by a
// close request from another program).
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "platform/notice_text.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_application.h"
#include "ui/qt/box_text.h"
#include "tests/support/nfc_cases.h"
#include "ui/qt/form1.h"
#include "ui/qt/memo.h"
#include "tests/ui/shown_form.h"

namespace vowlix {
namespace {

// Returns one string per text block. A box with no text still holds one empty block, so that case
// is turned into an empty list; two empty lines stay as two empty strings. A U+2028 line separator
// does not start a block, so it stays inside its string, and the tests can tell it from a real
// paragraph break.
QStringList Paragraphs(const QPlainTextEdit& box)
{
    QStringList lines;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) lines << block.text();
    if (lines == QStringList{QString()}) lines.clear();
    return lines;
}

// Clicks on the check mark itself, at the place the widget's style draws it, since a click
// elsewhere in the row might just select it. Rows count from 0 while the report counts rules from
// 1, so row 1 is rule 2. The click toggles: a second call on the same row would take the tick out
// again.
void Tick(CheckListBox& list, int row)
{
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.rect = list.visualItemRect(list.item(row));
    // Without this feature the style lays the row out as one with no indicator, and the rectangle
    // asked for next would be empty.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QPoint centre = list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
}

// Types `text` key by key, as a keyboard or an input method gives each
// character that has no key of its own.
void Type(QWidget* box, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the BMP is two UTF-16 units and must go in as one key event. For an
        // emoji at index 0 the length is 2, so i moves to 1 here and to 2 by the loop's own step.
        // A high surrogate at the very end of the text counts as one unit.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        if (character[0].unicode() < 0x80) {
            QTest::keyClick(box, character[0].toLatin1());
        } else {
            // With no key code to stand for the character, the event's text carries it, and that
            // text is what the box inserts.
            QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, character, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, character, Qt::NoModifier);
        }
    }
}

// Replaces the whole content of the box through the real clipboard and shortcuts, so the paste
// takes the same path as a user's. It returns once the last slice is in; without that wait a
// caller would read half a text.
void Paste(QPlainTextEdit* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // A long text goes in a slice at a time.
    const auto* memo = dynamic_cast<const Memo*>(box);
    // A box that is not a Memo passes at once. On a timeout the macro marks the test failed and
    // returns from this helper, while the calling test function carries on.
    QTRY_VERIFY_WITH_TIMEOUT(memo == nullptr || !memo->Pasting(), 60000);
}

// Runs `atShow` on each message box as it is shown, before it paints.
class BoxWatch : public QObject {
public:
    explicit BoxWatch(std::function<void(QMessageBox&)> atShow) : atShow_(std::move(atShow))
    {
        // A filter on the application object sees the events of the other objects in its thread,
        // so boxes created deep inside the code under test are caught without a pointer to them.
        // Qt drops the filter when this object is destroyed.
        qApp->installEventFilter(this);
    }
    int shown = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                ++shown;
                // This runs inside the delivery of the Show event, before the box handles it. A
                // callback that needs the box laid out, or wants to press its button, has to put
                // that work off with a timer.
                atShow_(*box);
            }
        }
        // False lets the event go on to the box; true would swallow it and the box would miss its
        // own show event.
        return false;
    }

private:
    std::function<void(QMessageBox&)> atShow_;
};

// Sends the window system's close request (WM_DELETE_WINDOW) to `window`
// over a connection of its own, as another program would.
void SendCloseRequest(WId window)
{
    // Null for the display name makes xcb take the display from the DISPLAY environment variable,
    // the usual source for a program started in the same session.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // Asks the server for the number of a named atom, waiting for the reply. The 0 argument has
    // the atom created if it does not exist yet, and the length leaves out the terminating zero.
    // The reply is the caller's to free, so the value is copied out first.
    const auto atom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply->atom;
        std::free(reply);
        return value;
    };
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    // Format 32 declares the payload as 32-bit items, which is why the atom and the timestamp are
    // written through data32.
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window);
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the X server hands the event to the client that created the window,
    // whatever events that client has selected.
    xcb_send_event(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    // A round trip: the server has taken the event before the connection ends.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
}

// Presses OK on the box once its event loop runs.
void PressOkSoon(QMessageBox& box)
{
    // The call returns at once, so it can be made while the box is still being shown. The timer
    // fires when an event loop next runs, normally the box's own, and having the box as context
    // cancels it if the box is destroyed first.
    QTimer::singleShot(0, &box, [&box] { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); });
}

}  // namespace

// Drives the real form with simulated input and compares its boxes, its report and its notices
// with what is expected. Qt Test runs the private slots as tests, with init and cleanup around
// each data row, so every row starts on a new form; a slot ending in _data supplies the rows of
// its namesake. Notices normally land in a list. Some tests put in another handler, and others use
// real message boxes, where a BoxWatch must arrange an answer because the search waits until the
// box closes.
class SearchClickTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;
    std::vector<std::string> notices;

    void ClickSearch() { QTest::mouseClick(form->SearchBtn, Qt::LeftButton); }

    // The program's own main window, as the program body makes it, with 200
    // solutions in its right column and a search of them that starts once
    // the program's loop runs (the rule's tick is not under test).
    static TForm1* ProgramWindowWithManySolutions(TQtApplication& application)
    {
        TForm1* main = nullptr;
        application.CreateForm(main);
        QString many;
        // Each solution found opens a notice, so a search that went on after its window closed
        // would open further boxes and the count of boxes would show it.
        for (int i = 0; i < 200; ++i) many += "Demi Lovato\n";
        main->TestList2->setPlainText(many);
        // A search started right here would open its first notice before the caller has set up its
        // BoxWatch or entered Run. The zero timer holds it back until the loop runs.
        QTimer::singleShot(0, main, [main] {
            main->RulesBox->item(1)->setCheckState(Qt::Checked);
            main->SearchBtn->click();
        });
        return main;
    }

private slots:
    void init() { QVERIFY(ShowForm(form, notices)); }
    void cleanup() { form.reset(); }

    // Makes 3000 random edits and after each one compares the text that the mirror keeps up to
    // date with the text read afresh from the box. A change the mirror misses or applies at the
    // wrong offset shows at the very step that caused it.
    void theTextReadFollowsEveryEdit()
    {
        QPlainTextEdit& box = *form->TestList2;
        BoxTextMirror& mirror = BoxTextMirror::Of(*box.document());
        QCOMPARE(QByteArray(mirror.Text().data(), mirror.Text().size()), BoxText(box));
        // Pieces whose length differs between UTF-16 and UTF-8, or that are easily altered on the
        // way: the emoji is 2 units but 4 bytes, the surrogate stands alone, and the separator,
        // the no-break space and the null character have to come out of both readings alike.
        const QString pieces[] = {"a",
                                  "Demi Lovato",
                                  QString::fromUtf8("é"),
                                  QString::fromUtf8("中文"),
                                  QString::fromUtf8("🙂"),
                                  "\n",
                                  QString(QChar::LineSeparator),
                                  "\r\n",
                                  QString(QChar(0xD800)),
                                  "\t",
                                  QString(QChar::Nbsp),
                                  QString(QChar(0))};
        // A fixed seed gives the same edits on every run, so a failing step can be repeated.
        QRandomGenerator random(20261222);
        for (int step = 0; step < 3000; ++step) {
            QTextCursor cursor(box.document());
            // The character count includes the final paragraph separator that every document has,
            // so one less is the last valid cursor position. An empty document counts 1, which
            // gives length 0 and leaves 0 as the one position to draw.
            const int length = box.document()->characterCount() - 1;
            cursor.setPosition(random.bounded(length + 1));
            const int action = random.bounded(10);
            if (action < 5) {
                cursor.insertText(pieces[random.bounded(12)]);
            } else if (action < 8) {
                // Selects up to five characters, cut off at the end of the document: with length 3
                // and the cursor at 2, a draw of 5 still stops at 3. A draw of 0 selects nothing
                // and the removal does nothing.
                cursor.setPosition(std::min(length, cursor.position() + random.bounded(6)), QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
            } else if (action == 8) {
                box.document()->undo();
            } else if (step % 100 == 9) {
                // Needs action 9 on a step such as 9, 109 or 209, so it is rare. Step 9 empties
                // the box and step 109 puts in two lines. Setting the text also clears the undo
                // history, and doing so often would leave undo and redo little to work on.
                box.setPlainText(step % 200 == 9 ? QString() : "Bob Dylan\nKate Moss");
            } else {
                box.document()->redo();
            }
            const std::string_view read = mirror.Text();
            QCOMPARE(QByteArray(read.data(), static_cast<qsizetype>(read.size())), BoxText(box));
        }
    }

    // A document tells of its edits only once it has a layout: a mirror of a
    // document that no box shows still follows them.
    void theMirrorFollowsADocumentOfNoBox()
    {
        QTextDocument document;
        document.setPlainText("Bob Dylan");
        BoxTextMirror& mirror = BoxTextMirror::Of(document);
        QCOMPARE(mirror.Text(), std::string_view("Bob Dylan"));
        QTextCursor cursor(&document);
        // A new cursor stands at position 0, so the text goes in ahead of the existing name, and
        // one undo takes the whole insertion back.
        cursor.insertText(QString::fromUtf8("Kate Moss\n🙂"));
        QCOMPARE(mirror.Text(), std::string_view("Kate Moss\n🙂Bob Dylan"));
        document.undo();
        QCOMPARE(mirror.Text(), std::string_view("Bob Dylan"));
    }

    // A long paste goes in between the window's events; meanwhile the window
    // takes no keys or clicks. The box then holds exactly what was pasted,
    // lines broken by LF, CR LF, CR and separators, pairs of surrogates
    // whole, and one undo takes the paste out.
    void aLongPasteGoesInWhileTheWindowGoesOnAndTakesNoInput()
    {
        QString text;
        const QString pieces[] = {"Demi Lovato", "\r\n", QString::fromUtf8("🙂"),     "\n",
                                  "Kate Moss",   "\r",   QString(QChar::LineSeparator), "é"};
        // A number follows every piece, so the lone CR is never directly followed by an LF and
        // remains a line break of its own. The cycles of 8 and 13 make the pieces differ for 104
        // steps, which would expose a slice lost, repeated or put in the wrong place.
        for (int i = 0; i < 240000; ++i) text += pieces[i % 8] + QString::number(i % 13);
        QPlainTextEdit& box = *form->TestList2;
        const QByteArray before = BoxText(box);
        const QStringList report = Paragraphs(*form->ResultsMemo);
        QApplication::clipboard()->setText(text);
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        const auto& memo = dynamic_cast<const Memo&>(box);
        int passesDuringThePaste = 0;
        QTimer ticks;
        // A zero timer fires on passes of the event loop, so a count above 1 during the paste
        // proves that the window's events were handled between slices.
        connect(&ticks, &QTimer::timeout, [&] { passesDuringThePaste += memo.Pasting() ? 1 : 0; });
        ticks.start(0);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(memo.Pasting());
        // From here to the direct click, every input should be dropped: a letter that got in would
        // spoil the comparison with the pasted text, an undo would take part of it out, a tick
        // would show in the rules and a search would change the report.
        QTest::keyClicks(&box, "typed");
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        Tick(*form->RulesBox, 0);
        ClickSearch();
        // click() reaches the button without any mouse event, so blocking mouse input alone would
        // not stop it.
        form->SearchBtn->click();  // as an assistive technology presses it
        QTRY_VERIFY_WITH_TIMEOUT(!memo.Pasting(), 60000);
        QVERIFY(passesDuringThePaste > 1);
        QVERIFY(!form->RulesBox->Checked(0));
        QCOMPARE(Paragraphs(*form->ResultsMemo), report);

        // The expected text comes from a plain edit box given the whole string in one call, so
        // slicing must leave no trace in the line breaks or at the joins.
        QPlainTextEdit reference;
        reference.setPlainText(text);
        QCOMPARE(BoxText(box), BoxText(reference));
        const std::string_view read = BoxTextMirror::Of(*box.document()).Text();
        QCOMPARE(QByteArray(read.data(), static_cast<qsizetype>(read.size())), BoxText(box));
        QCOMPARE(box.textCursor().position(), box.document()->characterCount() - 1);
        // One undo must bring back the earlier content as well, since the paste replaced a
        // selection of everything.
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(BoxText(box), before);
    }

    void returnWithShiftOrCtrlBreaksTheLine_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier | Qt::ShiftModifier);
        // The Enter key of the number pad reports a key code of its own together with the keypad
        // modifier, so it gets a row apart from Return.
        QTest::newRow("Shift+Enter") << int(Qt::Key_Enter) << int(Qt::ShiftModifier | Qt::KeypadModifier);
    }

    void returnWithShiftOrCtrlBreaksTheLine()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QPlainTextEdit* box = form->TestList1;
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, "Pele");
        QTest::keyClick(box, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        QTest::keyClicks(box, "Jude Law");
        // Qt's edit box by default answers Shift+Return with a line separator inside the same
        // block. That would give one string here, so two strings prove a true paragraph break.
        QCOMPARE(Paragraphs(*box), (QStringList{"Pele", "Jude Law"}));
        Tick(*form->RulesBox, 0);
        ClickSearch();
        // Word 2 is the proof that the search read two phrases; unbroken, the text would have been
        // a single word 1.
        QCOMPARE(Paragraphs(*form->ResultsMemo).first(),
                 QStringLiteral("Letter count rule 1, letter set 1, failed at word 2 (Jude Law)"));
    }

    void aPastedLineSeparatorEndsALineAndThePasteCanBeUndone()
    {
        Paste(form->TestList1, "Pele" + QString(QChar::LineSeparator) + "Jude Law");
        // The pasted separator stays in the first block and makes it two laid-out lines, yet the
        // search has to count them as two phrases.
        QCOMPARE(form->TestList1->document()->firstBlock().layout()->lineCount(), 2);
        Tick(*form->RulesBox, 0);
        ClickSearch();
        QCOMPARE(Paragraphs(*form->ResultsMemo).first(),
                 QStringLiteral("Letter count rule 1, letter set 1, failed at word 2 (Jude Law)"));

        Paste(form->TestList2, "Demi Lovato\r\nBob Dylan\rKate Moss\n");
        // CR LF counts as one break, and a lone CR or LF as one each. The LF at the end leaves a
        // fourth, empty paragraph.
        QCOMPARE(Paragraphs(*form->TestList2), (QStringList{"Demi Lovato", "Bob Dylan", "Kate Moss", ""}));
        QTest::keyClick(form->TestList2, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Paragraphs(*form->TestList2).size(), 4);
        // The pasted text had four paragraphs too, so the count by itself would not show that the
        // undo worked; this name was not in the paste.
        QVERIFY(Paragraphs(*form->TestList2).contains("Tina Turner"));
    }

    void canonicallyEquivalentSpellingsAgreeInTheWindow_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < std::size(nfc_cases::kCases); ++i) {
            QTest::newRow(nfc_cases::kCases[i].name) << static_cast<int>(i);
        }
    }

    void canonicallyEquivalentSpellingsAgreeInTheWindow()
    {
        // The letter set and the left phrase typed, the right phrase pasted.
        QFETCH(int, index);
        const nfc_cases::NfcCase& c = nfc_cases::kCases[index];
        const QString first = QString::fromUtf8(c.first);
        const QString second = QString::fromUtf8(c.second);
        for (QPlainTextEdit* box : {form->LettersMemo, form->TestList1}) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Delete);
            Type(box, QString::fromUtf8(box == form->LettersMemo ? c.letterSet : c.first));
        }
        Paste(form->TestList2, second);
        // The boxes must keep the bytes as they were entered. If one of them normalised its text,
        // both spellings could become the same and the comparison by the search would no longer be
        // tested.
        QCOMPARE(BoxText(*form->TestList1), QByteArray(c.first));
        QCOMPARE(BoxText(*form->TestList2), QByteArray(c.second));
        Tick(*form->RulesBox, 0);
        Tick(*form->RulesBox, 1);
        ClickSearch();
        const QString ls(QChar::LineSeparator);
        const auto solution = [&](int rule) {
            return QString("Solution!!%1Rule %2 with letter set 1, word %3 passes tests)")
                .arg(ls)
                .arg(rule)
                .arg(second);
        };
        // The report of a rule that the whole left column passes; the solution line for the same
        // rule follows it.
        const auto passed = [](int rule) {
            return QString(
                       "Rule %1 with letter set 1, passes all left column phrases, now check possible solution words")
                .arg(rule);
        };
        QStringList expected{passed(1), solution(1)};
        if (c.alternates) {
            expected << passed(2) << solution(2);
        } else {
            // A failure names the phrase of the left column, so it shows the first spelling, while
            // a solution names the right column's phrase in the second.
            expected << QString("True/False rule 2, letter set 1, failed at word 1 (%1)").arg(first);
        }
        QCOMPARE(Paragraphs(*form->ResultsMemo), expected);
        QCOMPARE(notices.size(), std::size_t{c.alternates ? 2u : 1u});
        // The notice breaks its line with CR where the results box holds a line separator, so the
        // same solution is compared in two forms.
        QCOMPARE(notices[0], "Solution!!\rRule 1 with letter set 1, word " + std::string(c.second) + " passes tests)");
    }

    void theLineIsOnScreenBeforeItsNoticeOpens()
    {
        form = std::make_unique<TForm1>();  // with the real message box
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Two matching lines give two boxes in one search, so the line of the second solution is
        // checked as well as that of the first.
        form->TestList2->setPlainText("Bob Dylan\nDemi Lovato\nKate Moss\nDemi Lovato");
        bool onScreen = false;
        QStringList lastLines;
        BoxWatch watch([&](QMessageBox& box) {
            // What the window shows now, from its backing store, against
            // the results box drawn afresh.
            QPlainTextEdit& results = *form->ResultsMemo;
            const QPoint at = results.mapTo(form.get(), QPoint(0, 0));
            // The grab is limited to the rectangle of the results box in window coordinates. Both
            // images are brought to RGB32 because comparing images of different pixel formats
            // would not compare just what is drawn.
            const QImage shown = form->screen()
                                     ->grabWindow(form->winId(), at.x(), at.y(), results.width(), results.height())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            const QImage drawn = results.grab().toImage().convertToFormat(QImage::Format_RGB32);
            onScreen = !shown.isNull() && shown == drawn;
            lastLines << Paragraphs(results).last();
            PressOkSoon(box);
        });
        Tick(*form->RulesBox, 1);
        ClickSearch();
        QCOMPARE(watch.shown, 2);
        QVERIFY(onScreen);
        const QString solution =
            "Solution!!" + QString(QChar::LineSeparator) + "Rule 2 with letter set 2, word Demi Lovato passes tests)";
        QCOMPARE(lastLines, (QStringList{solution, solution}));
        // One line for the failure of letter set 1, one for the pass of set 2, and two solutions.
        QCOMPARE(Paragraphs(*form->ResultsMemo).size(), 4);
    }

    void afterASearchTheCaretIsAtTheReportsStartAndItsEndOnScreen()
    {
        QString sets;
        // Thirty sets that each fail rule 1 give thirty lines, enough to overflow the box. The
        // line break after the last set must not count as an empty thirty-first set.
        for (int i = 0; i < 30; ++i) sets += "aeiou\n";
        form->LettersMemo->setPlainText(sets);
        Tick(*form->RulesBox, 0);
        ClickSearch();
        QPlainTextEdit& results = *form->ResultsMemo;
        QCOMPARE(Paragraphs(results).size(), 30);
        QCOMPARE(results.textCursor().position(), 0);
        QVERIFY(!results.textCursor().hasSelection());
        // The view stays where the search left it: on the last line.
        const QTextBlock last = results.document()->lastBlock();
        QTextCursor atLast(last);
        QVERIFY(results.viewport()->rect().contains(results.cursorRect(atLast).center()));
        // With the start of the report out of view, the caret at position 0 shows that moving it
        // did not scroll the box back.
        QVERIFY(!results.viewport()->rect().contains(results.cursorRect(QTextCursor(results.document())).center()));
    }

    // What reaches Search while a notice is open was meant for the notice:
    // it starts no second search, then or once the search has ended.
    void duringANoticeNothingStartsAnotherSearch_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("Return") << "Return";
        QTest::newRow("Space") << "Space";
        QTest::newRow("click") << "click";
        QTest::newRow("press action") << "action";
    }

    void duringANoticeNothingStartsAnotherSearch()
    {
        QFETCH(QString, what);
        QPushButton* search = form->SearchBtn;
        form->SetNotice([&](const std::string& text) {
            notices.push_back(text);
            // Just the first notice sends input; otherwise the deliberate press at the end would
            // set off another round.
            if (notices.size() > 1) return;
            // Events the window system would hand on after the notice.
            const auto post = [search](QEvent* event) { QCoreApplication::postEvent(search, event); };
            if (what == "action") {
                // This one is not queued: it tries to start a second search inside the first,
                // while the notice handler is still running.
                search->click();
            } else if (what == "click") {
                const QPointF centre = QRectF(search->rect()).center();
                const QPointF global = search->mapToGlobal(centre);
                post(new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, {}));
                post(new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, {}, {}));
            } else {
                const int key = what == "Space" ? Qt::Key_Space : Qt::Key_Return;
                const QString typed = what == "Space" ? QStringLiteral(" ") : QStringLiteral("\r");
                post(new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, typed));
                post(new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, typed));
            }
        });
        Tick(*form->RulesBox, 1);
        search->setFocus();
        ClickSearch();
        // Delivers what was posted; the second pass picks up events that handling the first ones
        // may have queued.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(notices.size(), std::size_t{1});
        QCOMPARE(Paragraphs(*form->ResultsMemo).size(), 3);
        // Search still answers a press made after the search.
        ClickSearch();
        QCOMPARE(notices.size(), std::size_t{2});
    }

    void keysTypedDuringANoticeOnX11StartNoSearch()
    {
        if (QGuiApplication::platformName() != "xcb") QSKIP("needs an X display");
        form->SetNotice([this](const std::string& text) {
            notices.push_back(text);
            // Real key presses, through the X server, into the window that
            // the notice holds back.
            if (notices.size() == 1) {
                // Waits for the tool to finish, so the keys have been sent before the notice
                // returns and the search goes on.
                QCOMPARE(QProcess::execute("xdotool", {"key", "--delay", "20", "Return", "Return", "space"}), 0);
            }
        });
        Tick(*form->RulesBox, 1);
        form->SearchBtn->setFocus();
        ClickSearch();
        // The key events come back through the X server, so the test gives them time to arrive
        // before it concludes that no search started.
        QTest::qWait(300);
        QCOMPARE(notices.size(), std::size_t{1});
        QCOMPARE(QApplication::focusWidget(), form->SearchBtn);
        // A press after the search is a fresh one, and searches.
        QCOMPARE(QProcess::execute("xdotool", {"key", "Return"}), 0);
        QTRY_COMPARE(notices.size(), std::size_t{2});
    }

    void aTenMegabyteNoticeFitsOnTheScreenWithItsOkButton()
    {
        std::string text = "Solution!!\rRule 2 with letter set 2, word ";
        while (text.size() < 10'000'000) text += "ba be bi bo bu ";
        text += "passes tests)";
        QRect area, frame, ok;
        QString shown;
        BoxWatch watch([&](QMessageBox& box) {
            // Measured from a timer, once the box is shown and its loop runs, because the Show
            // event comes before its final geometry can be relied on. The click then ends the wait
            // in ShowOwnedMessageBox.
            QTimer::singleShot(0, &box, [&] {
                area = box.screen()->availableGeometry();
                frame = box.frameGeometry();
                QAbstractButton* button = box.button(QMessageBox::Ok);
                ok = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
                shown = box.text();
                QTest::mouseClick(button, Qt::LeftButton);
            });
        });
        QVERIFY(ShowOwnedMessageBox(text, *form));
        QCOMPARE(watch.shown, 1);
        QVERIFY2(area.contains(frame), qPrintable(QString("%1x%2").arg(frame.width()).arg(frame.height())));
        QVERIFY(frame.contains(ok));
        // The CR of the notice has become LF in the box, and the start of the text is kept; the
        // cut is made at the end, where the closing marker stands.
        QVERIFY(shown.startsWith("Solution!!\nRule 2 with letter set 2, word ba be bi"));
        QVERIFY(shown.endsWith(QString::fromUtf8(kNoticeGoesOn.data(), kNoticeGoesOn.size())));
        QVERIFY(shown.size() <= 1001);
    }

    void aLongPhraseIsKeptWholeInTheReportAndShownInPart()
    {
        QString phrase;
        while (phrase.size() < 100'000) phrase += "ba be ";
        // The phrase ends in a space, and the report must keep even that: the expected line has
        // two spaces before "passes".
        form->TestList2->setPlainText(phrase);
        Tick(*form->RulesBox, 1);
        ClickSearch();
        QCOMPARE(notices.size(), std::size_t{1});
        QCOMPARE(Paragraphs(*form->ResultsMemo).last(),
                 "Solution!!" + QString(QChar::LineSeparator) + "Rule 2 with letter set 2, word " + phrase +
                     " passes tests)");
        // The notice handler is given the full text, so any shortening belongs to the message box
        // and not to the search.
        QVERIFY(notices[0].size() > 100'000);
    }

    void closingTheWindowDuringANoticeEndsTheSearchAndTheProgram_data()
    {
        QTest::addColumn<bool>("quit");
        QTest::newRow("window closed") << false;       // as the session's end closes every window
        QTest::newRow("program told to end") << true;  // as a session manager's last word does
    }

    void closingTheWindowDuringANoticeEndsTheSearchAndTheProgram()
    {
        QFETCH(bool, quit);
        // The program's own application object and main window, as the
        // program body makes and runs them.
        form.reset();
        auto& application = static_cast<TQtApplication&>(*Application);
        TForm1* main = ProgramWindowWithManySolutions(application);
        BoxWatch watch([&](QMessageBox&) {
            // Closing from a timer lets the box open first, so the window goes while the search is
            // waiting inside the notice's loop.
            QTimer::singleShot(0, main, [main, quit] {
                if (quit) {
                    QCoreApplication::exit(0);
                } else {
                    main->close();
                }
            });
        });
        application.Run();  // returns once the program ends
        // One box out of 200 possible ones: the search stopped at the notice during which the
        // program was told to end.
        QCOMPARE(watch.shown, 1);
        // The failure of set 1, the pass of set 2 and the first solution; nothing was added after
        // the close.
        QCOMPARE(Paragraphs(*main->ResultsMemo).size(), 3);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        application.DestroyComponents();
    }

    void aCloseFromTheWindowSystemDuringANoticeEndsTheProgram()
    {
        if (QGuiApplication::platformName() != "xcb") QSKIP("needs an X display");
        form.reset();
        auto& application = static_cast<TQtApplication&>(*Application);
        TForm1* main = ProgramWindowWithManySolutions(application);
        BoxWatch watch([&](QMessageBox& box) {
            // Another program asks the window to close, as a window manager
            // or the session's end does, while the notice blocks it.
            QTimer::singleShot(100, &box, [main] { SendCloseRequest(main->winId()); });
        });
        bool timedOut = false;
        QTimer::singleShot(20000, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        application.Run();
        QVERIFY(!timedOut);
        QCOMPARE(watch.shown, 1);
        QVERIFY(main->isHidden());
        QCOMPARE(Paragraphs(*main->ResultsMemo).size(), 3);
        application.DestroyComponents();
    }
};

}  // namespace vowlix

int main(int argc, char** argv)
{
    // The application object must exist before any widget and outlive the test object; declared
    // first, it is destroyed last. The result of qExec, 0 when every test passed, becomes the exit
    // code.
    vowlix::TQtApplication app(argv[0]);
    vowlix::SearchClickTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "search_click_qt_test.moc"
