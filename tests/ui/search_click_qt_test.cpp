// The Search click on the real Qt window: what the boxes show is what the
// search reads (kept in step with every edit, Return with any modifier,
// pasted line separators), the line on screen before its notice, long
// notices, and a window closed while a notice is open.
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "platform/notice_text.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_application.h"
#include "ui/qt/box_text.h"
#include "ui/qt/form1.h"

namespace vowlix {
namespace {

QStringList Paragraphs(const QPlainTextEdit& box)
{
    QStringList lines;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) lines << block.text();
    if (lines == QStringList{QString()}) lines.clear();
    return lines;
}

void Tick(CheckListBox& list, int row)
{
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.rect = list.visualItemRect(list.item(row));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QPoint centre = list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
}

void Paste(QPlainTextEdit* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Runs `atShow` on each message box as it is shown, before it paints.
class BoxWatch : public QObject {
public:
    explicit BoxWatch(std::function<void(QMessageBox&)> atShow) : atShow_(std::move(atShow))
    {
        qApp->installEventFilter(this);
    }
    int shown = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                ++shown;
                atShow_(*box);
            }
        }
        return false;
    }

private:
    std::function<void(QMessageBox&)> atShow_;
};

// Presses OK on the box once its event loop runs.
void PressOkSoon(QMessageBox& box)
{
    QTimer::singleShot(0, &box, [&box] { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); });
}

}  // namespace

class SearchClickTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;
    std::vector<std::string> notices;

    void ClickSearch() { QTest::mouseClick(form->SearchBtn, Qt::LeftButton); }

private slots:
    void init()
    {
        notices.clear();
        form = std::make_unique<TForm1>();
        form->SetNotice([this](const std::string& text) { notices.push_back(text); });
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    void theTextReadFollowsEveryEdit()
    {
        QPlainTextEdit& box = *form->TestList2;
        BoxTextMirror& mirror = BoxTextMirror::Of(*box.document());
        QCOMPARE(QByteArray(mirror.Text().data(), mirror.Text().size()), BoxText(box));
        const QString pieces[] = {"a",  "Demi Lovato", QString::fromUtf8("é"), QString::fromUtf8("中文"),
                                  QString::fromUtf8("🙂"), "\n", QString(QChar::LineSeparator), "\r\n",
                                  QString(QChar(0xD800)), "\t", QString(QChar::Nbsp), QString(QChar(0))};
        QRandomGenerator random(20261222);
        for (int step = 0; step < 3000; ++step) {
            QTextCursor cursor(box.document());
            const int length = box.document()->characterCount() - 1;
            cursor.setPosition(random.bounded(length + 1));
            const int action = random.bounded(10);
            if (action < 5) {
                cursor.insertText(pieces[random.bounded(12)]);
            } else if (action < 8) {
                cursor.setPosition(std::min(length, cursor.position() + random.bounded(6)), QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
            } else if (action == 8) {
                box.document()->undo();
            } else if (step % 100 == 9) {
                box.setPlainText(step % 200 == 9 ? QString() : "Bob Dylan\nKate Moss");
            } else {
                box.document()->redo();
            }
            const std::string_view read = mirror.Text();
            QCOMPARE(QByteArray(read.data(), static_cast<qsizetype>(read.size())), BoxText(box));
        }
    }

    void returnWithShiftOrCtrlBreaksTheLine_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier | Qt::ShiftModifier);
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
        QCOMPARE(Paragraphs(*box), (QStringList{"Pele", "Jude Law"}));
        Tick(*form->RulesBox, 0);
        ClickSearch();
        QCOMPARE(Paragraphs(*form->ResultsMemo).first(),
                 QStringLiteral("Letter count rule 1, letter set 1, failed at word 2 (Jude Law)"));
    }

    void aPastedLineSeparatorEndsALineAndThePasteCanBeUndone()
    {
        Paste(form->TestList1, "Pele" + QString(QChar::LineSeparator) + "Jude Law");
        QCOMPARE(form->TestList1->document()->firstBlock().layout()->lineCount(), 2);
        Tick(*form->RulesBox, 0);
        ClickSearch();
        QCOMPARE(Paragraphs(*form->ResultsMemo).first(),
                 QStringLiteral("Letter count rule 1, letter set 1, failed at word 2 (Jude Law)"));

        Paste(form->TestList2, "Demi Lovato\r\nBob Dylan\rKate Moss\n");
        QCOMPARE(Paragraphs(*form->TestList2), (QStringList{"Demi Lovato", "Bob Dylan", "Kate Moss", ""}));
        QTest::keyClick(form->TestList2, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Paragraphs(*form->TestList2).size(), 4);
        QVERIFY(Paragraphs(*form->TestList2).contains("Tina Turner"));
    }

    void theLineIsOnScreenBeforeItsNoticeOpens()
    {
        form = std::make_unique<TForm1>();  // with the real message box
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->TestList2->setPlainText("Bob Dylan\nDemi Lovato\nKate Moss\nDemi Lovato");
        bool onScreen = false;
        QStringList lastLines;
        BoxWatch watch([&](QMessageBox& box) {
            // What the window shows now, from its backing store, against
            // the results box drawn afresh.
            QPlainTextEdit& results = *form->ResultsMemo;
            const QPoint at = results.mapTo(form.get(), QPoint(0, 0));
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
        const QString solution = "Solution!!" + QString(QChar::LineSeparator) + "Rule 2 with letter set 2, word Demi Lovato passes tests)";
        QCOMPARE(lastLines, (QStringList{solution, solution}));
        QCOMPARE(Paragraphs(*form->ResultsMemo).size(), 4);
    }

    void aTenMegabyteNoticeFitsOnTheScreenWithItsOkButton()
    {
        std::string text = "Solution!!\rRule 2 with letter set 2, word ";
        while (text.size() < 10'000'000) text += "ba be bi bo bu ";
        text += "passes tests)";
        QRect area, frame, ok;
        QString shown;
        BoxWatch watch([&](QMessageBox& box) {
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
        QVERIFY(shown.startsWith("Solution!!\nRule 2 with letter set 2, word ba be bi"));
        QVERIFY(shown.endsWith(QString::fromUtf8(kNoticeGoesOn.data(), kNoticeGoesOn.size())));
        QVERIFY(shown.size() <= 1001);
    }

    void aLongPhraseIsKeptWholeInTheReportAndShownInPart()
    {
        QString phrase;
        while (phrase.size() < 100'000) phrase += "ba be ";
        form->TestList2->setPlainText(phrase);
        Tick(*form->RulesBox, 1);
        ClickSearch();
        QCOMPARE(notices.size(), std::size_t{1});
        QCOMPARE(Paragraphs(*form->ResultsMemo).last(),
                 "Solution!!" + QString(QChar::LineSeparator) + "Rule 2 with letter set 2, word " + phrase + " passes tests)");
        QVERIFY(notices[0].size() > 100'000);
    }

    void closingTheWindowDuringANoticeEndsTheSearchAndTheProgram()
    {
        // The program's own application object and main window, as the
        // program body makes and runs them.
        form.reset();
        auto& application = static_cast<TQtApplication&>(*Application);
        TForm1* main = nullptr;
        application.CreateForm(main);
        QString many;
        for (int i = 0; i < 200; ++i) many += "Demi Lovato\n";
        main->TestList2->setPlainText(many);
        BoxWatch watch([&](QMessageBox&) {
            // As the session's end or another program closes it.
            QTimer::singleShot(0, main, [main] { main->close(); });
        });
        QTimer::singleShot(0, main, [main] {
            Tick(*main->RulesBox, 1);
            QTest::mouseClick(main->SearchBtn, Qt::LeftButton);
        });
        bool ran = false;
        QTimer::singleShot(0, [&] { ran = true; });
        application.Run();  // returns once the program ends
        QVERIFY(ran);
        QCOMPARE(watch.shown, 1);
        QCOMPARE(Paragraphs(*main->ResultsMemo).size(), 3);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        application.DestroyComponents();
    }
};

}  // namespace vowlix

int main(int argc, char** argv)
{
    vowlix::TQtApplication app(argv[0]);
    vowlix::SearchClickTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "search_click_qt_test.moc"
