// The real TForm1 on Qt as assistive technology sees it, through Qt's
// accessible interfaces: captions that label their controls, the link
// strip as a link whose action opens it, and rules that the reader can
// tick, with a current row from the start.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDesktopServices>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <memory>

#include "platform/qt/qt_application.h"
#include "ui/link_settings.h"
#include "ui/qt/form1.h"
#include "tests/ui/url_catcher.h"

namespace vowlix {
namespace {

// Qt keeps these interfaces in a cache and owns them, so callers never delete one. A living object
// yields the same pointer at each query, which lets the tests compare interfaces by address.
QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// The relation tells what `to` is for `from`: with Label, `to` is the caption of `from`; with
// Labelled, `to` is what `from` captions. The kind is compared again beside the pointer, so a pair
// of another kind does not count.
bool HasRelation(QAccessibleInterface* from, QAccessible::Relation relation, QAccessibleInterface* to)
{
    for (const auto& [other, kind] : from->relations(relation)) {
        if (other == to && kind == relation) return true;
    }
    return false;
}

}  // namespace

// Qt Test runs init() before and cleanup() after each test function and each data row, so ticks,
// focus and the current row never carry over from one to the next.
class Form1AccessibilityTest : public QObject {
    Q_OBJECT

private:
    // Owns the controls too: pointers and interfaces taken from the form hold only until
    // cleanup().
    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        form = std::make_unique<TForm1>();
        form->SetNotice([](const std::string&) {});
        form->show();
        form->activateWindow();
        // Keyboard focus belongs to the active window, so the focus checks would fail in a window
        // merely shown. A failure here keeps the test function from running.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    // Qt Test pairs this with the function of the same name without `_data` and runs that once per
    // row. The first two columns are object names for findChild, not shown text.
    void captionsAreNamedByTheirTextAndLabelTheirControls_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("rules") << "Label2"
                               << "RulesBox"
                               << "Rules";
        QTest::newRow("letter sets") << "Label3"
                                     << "LettersMemo"
                                     << "Letter sets to test";
    }

    void captionsAreNamedByTheirTextAndLabelTheirControls()
    {
        QFETCH(QString, caption);
        QFETCH(QString, control);
        QFETCH(QString, text);
        auto* label = form->findChild<QLabel*>(caption);
        auto* named = form->findChild<QWidget*>(control);
        QCOMPARE(label->text(), text);
        // The buddy is what Qt derives both label relations from, so a missing one is caught here,
        // before the relations are checked.
        QCOMPARE(label->buddy(), named);
        QAccessibleInterface* labelIface = Accessible(label);
        QAccessibleInterface* namedIface = Accessible(named);
        QCOMPARE(labelIface->text(QAccessible::Name), text);
        // The control is labelled by the caption, and the caption labels it.
        QVERIFY(HasRelation(namedIface, QAccessible::Label, labelIface));
        QVERIFY(HasRelation(labelIface, QAccessible::Labelled, namedIface));
    }

    void linkIsALinkWhosePressOpensTheAddress()
    {
        QAccessibleInterface* link = Accessible(form->StaticText1);
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), form->StaticText1->text());
        QVERIFY(link->state().linked);
        // A link for assistive technology, yet no stop on the Tab path.
        QVERIFY(!link->state().focusable);
        QCOMPARE(form->StaticText1->focusPolicy(), Qt::NoFocus);

        QAccessibleActionInterface* actions = link->actionInterface();
        QVERIFY(actions != nullptr);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        UrlCatcher catcher;
        // While the handler is set, https addresses go to the catcher's `open` slot and no browser
        // starts.
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Taken off before the comparison, because a failing QCOMPARE leaves the function at once.
        QDesktopServices::unsetUrlHandler("https");
        // Comparing the whole list also fails when the address is opened twice.
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QString::fromUtf8(kLinkAddress.data(), kLinkAddress.size()))});
    }

    void ruleRowsAreCheckableAndTheirActionTicks()
    {
        CheckListBox* rules = form->RulesBox;
        QAccessibleInterface* list = Accessible(rules);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), 2);
        const int current = rules->currentRow();
        for (int row = 0; row < 2; ++row) {
            QAccessibleInterface* item = list->child(row);
            QCOMPARE(item->role(), QAccessible::CheckBox);
            QCOMPARE(item->text(QAccessible::Name), rules->item(row)->text());
            QCOMPARE(item->parent(), list);
            QCOMPARE(list->indexOfChild(item), row);
            // rect() and childAt() both use screen coordinates, so the centre of a row must lead
            // back to that row.
            QCOMPARE(list->childAt(item->rect().center().x(), item->rect().center().y()), item);
            QVERIFY(item->state().checkable);
            QVERIFY(!item->state().checked);

            QAccessibleActionInterface* actions = item->actionInterface();
            QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
            // Toggled twice, on and off again; each time the control and its interface must agree,
            // and the next row starts with this one unticked.
            actions->doAction(QAccessibleActionInterface::toggleAction());
            QVERIFY(rules->Checked(row));
            QVERIFY(item->state().checked);
            actions->doAction(QAccessibleActionInterface::toggleAction());
            QVERIFY(!rules->Checked(row));
            QVERIFY(!item->state().checked);
        }
        // Ticking is no selection.
        QCOMPARE(rules->currentRow(), current);
        QVERIFY(rules->selectedItems().isEmpty());
    }

    void theRuleListHasACurrentRowFromTheStart()
    {
        CheckListBox* rules = form->RulesBox;
        QCOMPARE(rules->currentRow(), 0);
        QVERIFY(rules->selectedItems().isEmpty());
        // Tab from the box before it lands on rule 1, which is the focus
        // a reader is told of; Down goes to rule 2 and Space ticks it.
        form->TestList2->setFocus();
        QTest::keyClick(form->TestList2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), rules);
        QAccessibleInterface* list = Accessible(rules);
        QCOMPARE(list->focusChild(), list->child(0));
        QVERIFY(list->child(0)->state().focused);
        // Rows count from 0: rule 2 is row 1.
        QTest::keyClick(rules, Qt::Key_Down);
        QCOMPARE(rules->currentRow(), 1);
        QCOMPARE(list->focusChild(), list->child(1));
        QTest::keyClick(rules, Qt::Key_Space);
        QVERIFY(rules->Checked(1));
        QVERIFY(!rules->Checked(0));
    }

    void aTickByKeyIsShownToAssistiveTechnology()
    {
        // keyClick reaches the list without focus as well, but the `focused` state checked below
        // needs it.
        form->RulesBox->setFocus();
        form->RulesBox->setCurrentRow(1);
        QTest::keyClick(form->RulesBox, Qt::Key_Space);
        QVERIFY(form->RulesBox->Checked(1));
        QAccessibleInterface* item = Accessible(form->RulesBox)->child(1);
        QVERIFY(item->state().checked);
        QVERIFY(item->state().focused);
        QCOMPARE(Accessible(form->RulesBox)->focusChild(), item);
    }
};

}  // namespace vowlix

int main(int argc, char** argv)
{
    // Built before any widget, as Qt demands, and outlives the test object. The exit code is
    // qExec's result, zero only when nothing failed.
    vowlix::TQtApplication app(argv[0]);
    vowlix::Form1AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "form1_accessibility_test.moc"
