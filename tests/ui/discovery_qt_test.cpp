// Finding the shared property on the real Qt window: the context menus of
// the three boxes (the command above the box's own items, which still
// work), the window-wide key, the report equal to vowlix-search
// --discover's for the same boxes and base word list (found through the
// same Dic.ini), and the work off the window's thread: stopped by Escape or
// the menu item, a second start ignored, a Search click and the window's
// close during it.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_application.h"
#include "ui/discovery_texts.h"
#include "ui/qt/discovery_menu.h"
#include "ui/qt/form1.h"
#include "tests/ui/shown_form.h"

namespace vowlix {
namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Words of three to nine letters, the same on every run.
QByteArray Words(int count, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray words;
    for (int i = 0; i < count; ++i) {
        const int length = 3 + static_cast<int>(random.bounded(7));
        for (int j = 0; j < length; ++j) words += static_cast<char>('a' + random.bounded(26));
        words += '\n';
    }
    return words;
}

// Two-word phrases, one a line.
QString Phrases(int count, quint32 seed)
{
    const QList<QByteArray> words = Words(2 * count, seed).split('\n');
    QString text;
    for (int i = 0; i < count; ++i) text += QString::fromLatin1(words[2 * i] + ' ' + words[2 * i + 1] + '\n');
    return text;
}

QMenu* OpenContextMenu(QWidget& target, QContextMenuEvent::Reason reason)
{
    const QPoint at(target.width() / 2, target.height() / 2);
    QContextMenuEvent event(reason, at, target.mapToGlobal(at));
    QApplication::sendEvent(&target, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList Texts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions) texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

}  // namespace

class DiscoveryTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home;
    QString basePath;
    std::unique_ptr<TForm1> form;
    std::vector<std::string> notices;

    QAction& Command() { return *form->findChild<QAction*>(QStringLiteral("FindSharedProperty")); }
    QString Results() const { return form->ResultsMemo->toPlainText(); }

    // What vowlix-search --discover prints for the window's columns as they
    // are, found through the same Dic.ini: the report, then its notes
    // (standard error's lines) without the program's name.
    QString VowlixSearch()
    {
        const QString left = home.filePath("left.txt");
        const QString right = home.filePath("right.txt");
        Write(left, form->TestList1->toPlainText().toUtf8());
        Write(right, form->TestList2->toPlainText().toUtf8());
        QStringList arguments{"--discover", "--left", left};
        if (!form->TestList2->toPlainText().isEmpty()) arguments << "--right" << right;
        QProcess search;
        search.start(QStringLiteral(VOWLIX_SEARCH), arguments);
        if (!search.waitForFinished(60000)) return QStringLiteral("vowlix-search did not finish");
        QString printed = QString::fromUtf8(search.readAllStandardOutput());
        for (const QString& note : QString::fromUtf8(search.readAllStandardError()).split('\n', Qt::SkipEmptyParts))
            printed += note.mid(note.indexOf(": ") + 2) + '\n';
        return printed;
    }

    void WaitUntilDone() { QTRY_VERIFY_WITH_TIMEOUT(!form->Discovery->Running(), 60000); }

    // A right column long enough for the work to take a while.
    void LongRightColumn() { form->TestList2->setPlainText(Phrases(100000, 7)); }

private slots:
    void initTestCase()
    {
        // The base word list as a user names it: Dic.ini's large word list,
        // in the user's configuration folder, which both programs read.
        QVERIFY(home.isValid());
        basePath = home.filePath("base words.txt");
        Write(basePath, Words(20000, 1));
        QVERIFY(QDir(home.path()).mkpath("vowlix"));
        Write(home.filePath("vowlix/Dic.ini"), "[Files]\nLarge Dictionary=" + basePath.toUtf8() + "\n");
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    }

    void init() { QVERIFY(ShowForm(form, notices)); }
    void cleanup() { form.reset(); }

    void eachBoxMenuHasTheCommandAboveItsOwnItems_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("byKeyboard");
        for (const char* box : {"ResultsMemo", "TestList1", "TestList2"}) {
            QTest::addRow("%s, menu key", box) << box << true;
            QTest::addRow("%s, right click", box) << box << false;
        }
    }
    void eachBoxMenuHasTheCommandAboveItsOwnItems()
    {
        QFETCH(QString, box);
        QFETCH(bool, byKeyboard);
        auto* memo = form->findChild<QPlainTextEdit*>(box);
        memo->setFocus();
        const std::unique_ptr<QMenu> own(memo->createStandardContextMenu());
        QMenu* menu = byKeyboard ? OpenContextMenu(*memo, QContextMenuEvent::Keyboard)
                                 : OpenContextMenu(*memo->viewport(), QContextMenuEvent::Mouse);
        QVERIFY(menu != nullptr);
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.value(0), &Command());
        QCOMPARE(items.value(0)->text(), Q(kFindSharedPropertyText));
        QCOMPARE(items.value(0)->shortcut(), QKeySequence(kFindSharedPropertyKey));
        QCOMPARE(Texts(items), QStringList({Q(kFindSharedPropertyText), "-"}) + Texts(own->actions()));
        // What the AT-SPI bridge tells a screen reader of the item: its name,
        // and its key as its key binding.
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(menu)->child(0);
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->role(), QAccessible::MenuItem);
        QCOMPARE(shown->text(QAccessible::Name), Q(kFindSharedPropertyText));
        QCOMPARE(shown->text(QAccessible::Accelerator), QStringLiteral("Ctrl+Shift+F"));
        // The system's items work as before: Select All, then Copy.
        const auto item = [&](QMenu& from, const QString& text) {
            for (QAction* action : from.actions())
                if (action->text().startsWith(text)) return action;
            return static_cast<QAction*>(nullptr);
        };
        QVERIFY(item(*menu, "Select All") != nullptr);
        item(*menu, "Select All")->trigger();
        menu->close();
        QCOMPARE(memo->textCursor().selectedText().size(), memo->document()->characterCount() - 1);
        menu = OpenContextMenu(*memo, QContextMenuEvent::Keyboard);
        QVERIFY(menu != nullptr && item(*menu, "&Copy") != nullptr);
        item(*menu, "&Copy")->trigger();
        menu->close();
        QCOMPARE(QApplication::clipboard()->text(), memo->toPlainText());
        QVERIFY(!form->Discovery->Running());
    }

    void theKeyFromAnyControlWritesVowlixSearchsReport_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("withRight");
        for (const char* control :
             {"ResultsMemo", "TestList1", "TestList2", "LettersMemo", "RulesBox", "SearchBtn", "StaticText1", "Memo4"})
            QTest::addRow("%s", control) << control << true;
        QTest::addRow("left column alone") << "TestList1" << false;
    }
    void theKeyFromAnyControlWritesVowlixSearchsReport()
    {
        QFETCH(QString, focus);
        QFETCH(bool, withRight);
        if (!withRight) form->TestList2->clear();
        auto* control = form->findChild<QWidget*>(focus);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        // At once, before the work is done: the box says so.
        QVERIFY(form->Discovery->Running());
        QCOMPARE(Results(), Q(kFindingText));
        WaitUntilDone();
        const QString expected = VowlixSearch();
        QVERIFY(expected.startsWith("Features every left phrase holds, rarest first:\n"));
        QCOMPARE(Results() + "\n", expected);
        QCOMPARE(form->ResultsMemo->textCursor().position(), 0);
        QCOMPARE(notices.size(), std::size_t{0});
        QCOMPARE(QApplication::focusWidget(), control);
        // The key did not reach the box it was typed in.
        if (focus == "TestList1") QVERIFY(!form->TestList1->toPlainText().contains('F', Qt::CaseInsensitive));
    }

    void anEmptyLeftColumnIsSaidInTheResults()
    {
        form->TestList1->clear();
        Command().trigger();
        WaitUntilDone();
        QCOMPARE(Results(), Q(kNoLeftPhraseText));
        QCOMPARE(notices.size(), std::size_t{0});
    }

    void escapeOrTheItemAgainStopsIt_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::addRow("Escape") << true;
        QTest::addRow("the menu item") << false;
    }
    void escapeOrTheItemAgainStopsIt()
    {
        QFETCH(bool, byEscape);
        LongRightColumn();
        form->TestList1->setFocus();
        QTest::keyClick(form->TestList1, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(form->Discovery->Running());
        if (byEscape) {
            QTest::keyClick(form->TestList1, Qt::Key_Escape);
        } else {
            QMenu* menu = OpenContextMenu(*form->TestList1, QContextMenuEvent::Keyboard);
            QVERIFY(menu != nullptr);
            QAction* item = menu->actions().value(0);
            QCOMPARE(item->text(), Q(kStopFindingText));
            QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_Escape));
            item->trigger();
            menu->close();
        }
        QVERIFY(!form->Discovery->Running());
        QCOMPARE(Results(), Q(kFindingStoppedText));
        // Its report never comes, and the command starts again as before.
        QTest::qWait(100);
        QCOMPARE(Results(), Q(kFindingStoppedText));
        QCOMPARE(Command().text(), Q(kFindSharedPropertyText));
        QCOMPARE(Command().shortcut(), QKeySequence(kFindSharedPropertyKey));
        QCOMPARE(form->TestList1->toPlainText(), Q("Nina Simone\nJude Law\nPele\nLady Gaga\nMike Tyson\nBela Lugosi"));
    }

    void aSecondStartWhileOneRunsIsIgnored()
    {
        LongRightColumn();
        QSignalSpy changes(form->Discovery, &DiscoveryRunner::runningChanged);
        form->TestList1->setFocus();
        QTest::keyClick(form->TestList1, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        // Typed in the left column meanwhile: the run reads the column as
        // it was when it started.
        QTest::keyClick(form->TestList1, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClicks(form->TestList1, "Zed");
        QTest::keyClick(form->TestList1, Qt::Key_Return);
        QTest::keyClick(form->TestList1, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        form->Discovery->Start();
        WaitUntilDone();
        QCOMPARE(changes.size(), 2);
        QVERIFY(Results().startsWith("Features every left phrase holds"));
        QVERIFY(!Results().contains("Zed"));
        QCOMPARE(notices.size(), std::size_t{0});
    }

    void aSearchClickStopsItFirst()
    {
        LongRightColumn();
        form->RulesBox->item(1)->setCheckState(Qt::Checked);
        Command().trigger();
        QVERIFY(form->Discovery->Running());
        QTest::mouseClick(form->SearchBtn, Qt::LeftButton);
        QVERIFY(!form->Discovery->Running());
        const QString report = Results();
        QVERIFY(!report.isEmpty());
        QVERIFY(!report.contains(Q(kFindingText)));
        QVERIFY(!report.startsWith("Features"));
        QVERIFY(!notices.empty());
        // Nothing from the stopped discovery comes after the search's report.
        QTest::qWait(200);
        QCOMPARE(Results(), report);
    }

    void closingTheWindowDuringTheWorkEndsTheProgram()
    {
        form.reset();
        auto& application = static_cast<TQtApplication&>(*Application);
        TForm1* main = nullptr;
        application.CreateForm(main);
        main->TestList2->setPlainText(Phrases(100000, 7));
        QTimer::singleShot(0, main, [main] {
            main->findChild<QAction*>(QStringLiteral("FindSharedProperty"))->trigger();
            QVERIFY(main->Discovery->Running());
            main->close();
        });
        bool timedOut = false;
        QTimer::singleShot(20000, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        application.Run();
        QVERIFY(!timedOut);
        QVERIFY(main->isHidden());
        application.DestroyComponents();
    }
};

}  // namespace vowlix

int main(int argc, char** argv)
{
    vowlix::TQtApplication app(argv[0]);
    vowlix::DiscoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "discovery_qt_test.moc"
